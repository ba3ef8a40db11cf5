/*
 * Looks up cargo plans by their number. OnDefineQuery builds the query with its parameter P1 and
 * OnPrepareQuery later fills P1, so the two must treat a selection type alike: an exact match for
 * direct access, a LIKE for the two buttons. Other selection types get the sorted list with no
 * filter and no parameter.
 */
#include "roviradavorov/dbl/HKLCargoPlan.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace haultables {

IMPLEMENT_DYNCREATE(HKLCargoPlan, HotKeyLink)

HKLCargoPlan::HKLCargoPlan()
    : HotKeyLink(RUNTIME_CLASS(TCargoPlan), "Calicore.RovirAdAvorov.Documents.CargoPlan") {}

TCargoPlan* HKLCargoPlan::GetRecord() const {
    return RecordAs<TCargoPlan>("HKLCargoPlan::GetRecord");
}

DataObj* HKLCargoPlan::GetDataObj() const {
    TCargoPlan* rec = GetRecord();
    return rec ? &rec->CargoPlanNo : nullptr;
}

// Plans have no description: both searches look at the number.
void HKLCargoPlan::OnDefineQuery(SelectionType selectionType) {
    TCargoPlan* rec = GetRecord();
    m_pTable->SelectAll();
    // The true asks for descending order, which puts the latest plan first.
    m_pTable->AddSortColumn(rec->CargoPlanNo, true);
    if (selectionType == DIRECT_ACCESS)
        m_pTable->AddFilterColumn(rec->CargoPlanNo, "");
    else if (selectionType == UPPER_BUTTON || selectionType == LOWER_BUTTON)
        m_pTable->AddFilterLike(rec->CargoPlanNo);
    else
        return;
    // Just the filtered selections reach this line; the others have returned, and OnPrepareQuery
    // sets nothing for them.
    m_pTable->AddParam("P1", rec->CargoPlanNo);
}

void HKLCargoPlan::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    TB_ASSERT(pDataObj->IsKindOf(RUNTIME_CLASS(DataStr)), "HKLCargoPlan::OnPrepareQuery");
    if (selectionType == DIRECT_ACCESS)
        m_pTable->SetParamValue("P1", *pDataObj);
    else if (selectionType == UPPER_BUTTON || selectionType == LOWER_BUTTON)
        m_pTable->SetParamLike("P1", *pDataObj);
}

}  // namespace haultables
