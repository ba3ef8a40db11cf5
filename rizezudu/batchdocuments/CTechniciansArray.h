#pragma once
// The technicians of the chart's last loading, in ascending code; the array owns them.
#include <memory>
#include <vector>

#include "rizezudu/batchdocuments/CTechniciansArrayElem.h"
#include "tbgeneric/Export.h"

namespace lendbatches {

class TB_EXPORT CTechniciansArray {
public:
    CTechniciansArrayElem* Add(std::unique_ptr<CTechniciansArrayElem> technician);
    int GetSize() const { return static_cast<int>(m_Technicians.size()); }
    // The index must lie within the array (a release assertion; null otherwise).
    CTechniciansArrayElem* GetAt(int index) const;
    // The technician of an index, or null: for an index that may lie outside.
    CTechniciansArrayElem* Find(int index) const;
    void RemoveAll() { m_Technicians.clear(); }

private:
    std::vector<std::unique_ptr<CTechniciansArrayElem>> m_Technicians;
};

}  // namespace lendbatches
