#pragma once
// Which technician each row of the drawn chart shows: per row, the technician's index in the
// chart's technicians.
#include <vector>

#include "tbgeneric/DataInt.h"
#include "tbgeneric/Export.h"

namespace lendbatches {

class TB_EXPORT CPositionTechniciansArray {
public:
    void Add(int technicianIndex) { m_Rows.emplace_back(technicianIndex); }
    int GetSize() const { return static_cast<int>(m_Rows.size()); }
    // The technician's index of a row; -1 for a row the chart does not have.
    int GetAt(int row) const {
        return row >= 0 && row < GetSize() ? static_cast<int>(m_Rows[static_cast<size_t>(row)])
                                           : -1;
    }
    void RemoveAll() { m_Rows.clear(); }

private:
    std::vector<DataInt> m_Rows;
};

}  // namespace lendbatches
