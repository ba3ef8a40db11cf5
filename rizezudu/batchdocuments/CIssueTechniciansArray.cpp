/*
 * Stores the periods of one level through owning pointers and hands out plain pointers to them.
 */
#include "rizezudu/batchdocuments/CIssueTechniciansArray.h"

namespace lendbatches {

// The pointer returned stays valid while further periods are added, because the vector moves only
// its owners; RemoveAll ends it.
CIssueTechniciansElem* CIssueTechniciansArray::Add(std::unique_ptr<CIssueTechniciansElem> period) {
    m_Periods.push_back(std::move(period));
    return m_Periods.back().get();
}

CIssueTechniciansElem* CIssueTechniciansArray::GetAt(int index) const {
    if (index < 0 || index >= GetSize()) return nullptr;
    return m_Periods[static_cast<size_t>(index)].get();
}

}  // namespace lendbatches
