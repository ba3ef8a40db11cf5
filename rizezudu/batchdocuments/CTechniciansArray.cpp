/*
 * Owns the technicians of a loading and gives access to them by position. Two lookups differ only
 * in how they treat an index outside the array: one asserts, the other simply answers null.
 */
#include "rizezudu/batchdocuments/CTechniciansArray.h"

#include "tbgeneric/ReleaseAssert.h"

namespace lendbatches {

// Takes over the technician; the pointer returned stays valid as the array grows, until RemoveAll.
CTechniciansArrayElem* CTechniciansArray::Add(std::unique_ptr<CTechniciansArrayElem> technician) {
    m_Technicians.push_back(std::move(technician));
    return m_Technicians.back().get();
}

CTechniciansArrayElem* CTechniciansArray::GetAt(int index) const {
    if (!TB_ASSERT(index >= 0 && index < GetSize(), "CTechniciansArray::GetAt")) return nullptr;
    return m_Technicians[static_cast<size_t>(index)].get();
}

// With 3 technicians, Find(3) and Find(-1) give null without an assertion, which suits the -1 of a
// row the chart doesn't have.
CTechniciansArrayElem* CTechniciansArray::Find(int index) const {
    return index >= 0 && index < GetSize() ? m_Technicians[static_cast<size_t>(index)].get()
                                           : nullptr;
}

}  // namespace lendbatches
