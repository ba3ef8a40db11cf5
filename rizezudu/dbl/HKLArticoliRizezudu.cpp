/*
 * Builds the queries that find a lent item by code or by description. OnDefineQuery writes the
 * filter and the sort order for the kind of selection, and OnPrepareQuery then fills in the
 * parameters it declared: P3 for the typed text and P4 for the loan flag. The two switches must
 * therefore change together, since a kind handled in one alone would leave P3 without a value or
 * without a place.
 */
#include "rizezudu/dbl/HKLArticoliRizezudu.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"

namespace lendtables {

IMPLEMENT_DYNCREATE(HKLArticoliRizezudu, HotKeyLink)

HKLArticoliRizezudu::HKLArticoliRizezudu()
    : HotKeyLink(RUNTIME_CLASS(TFreeLoanItems), "ERP.Items.Documents.Items") {}

TFreeLoanItems* HKLArticoliRizezudu::GetRecord() const {
    return RecordAs<TFreeLoanItems>("HKLArticoliRizezudu::GetRecord");
}

DataObj* HKLArticoliRizezudu::GetDataObj() const {
    TFreeLoanItems* rec = GetRecord();
    return rec ? &rec->Item : nullptr;
}

// The description search lists from the typed text on, as a position in the list.
void HKLArticoliRizezudu::OnDefineQuery(SelectionType selectionType) {
    TFreeLoanItems* rec = GetRecord();
    m_pTable->SelectAll();
    switch (selectionType) {
        case DIRECT_ACCESS:
            m_pTable->AddFilterParam(rec->Item, "P3", "");
            m_pTable->AddSortColumn(rec->Item);
            break;
        case UPPER_BUTTON:
        case COMBO_ACCESS:
            m_pTable->SetFilter(cwsprintf("%s like ?", m_pTable->GetColumnName(rec->Item).c_str()));
            m_pTable->AddParam("P3", rec->Item);
            m_pTable->AddSortColumn(rec->Item);
            break;
        case LOWER_BUTTON:
            m_pTable->SetFilter(
                cwsprintf("%s >= ?", m_pTable->GetColumnName(rec->Description).c_str()));
            m_pTable->AddParam("P3", rec->Description);
            m_pTable->AddSortColumn(rec->Description);
            break;
        default:
            break;
    }
    // Standing after the switch, the flag's filter applies to each kind of selection, and its
    // parameter follows P3; HKLItemsFreeLoan calls this method and counts on that order.
    m_pTable->AddFilterParam(rec->IsFreeLoan, "P4", "");
}

void HKLArticoliRizezudu::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    TB_ASSERT(pDataObj->IsKindOf(RUNTIME_CLASS(DataStr)), "HKLArticoliRizezudu::OnPrepareQuery");
    switch (selectionType) {
        case DIRECT_ACCESS:
        case LOWER_BUTTON:
            m_pTable->SetParamValue("P3", *pDataObj);
            break;
        // These two kinds were defined with "like" and need a pattern; the other two compare with
        // the text itself.
        case UPPER_BUTTON:
        case COMBO_ACCESS:
            m_pTable->SetParamLike("P3", *pDataObj);
            break;
        default:
            break;
    }
    m_pTable->SetParamValue("P4", DataBool(true));
}

}  // namespace lendtables
