#pragma once
// The periods of one level (days, weeks or months) of a technician, in date order; the array
// owns them.
#include <memory>
#include <vector>

#include "rizezudu/batchdocuments/CIssueTechniciansElem.h"
#include "tbgeneric/Export.h"

namespace lendbatches {

class TB_EXPORT CIssueTechniciansArray {
public:
    CIssueTechniciansElem* Add(std::unique_ptr<CIssueTechniciansElem> period);
    int GetSize() const { return static_cast<int>(m_Periods.size()); }
    bool IsEmpty() const { return m_Periods.empty(); }
    // Null outside the array.
    CIssueTechniciansElem* GetAt(int index) const;
    void RemoveAll() { m_Periods.clear(); }

private:
    std::vector<std::unique_ptr<CIssueTechniciansElem>> m_Periods;
};

}  // namespace lendbatches
