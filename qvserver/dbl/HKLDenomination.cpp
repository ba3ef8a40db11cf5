#include "qvserver/dbl/HKLDenomination.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(HKLDenomination, HotKeyLink)

HKLDenomination::HKLDenomination()
    : HotKeyLink(RUNTIME_CLASS(TDenomination), "Calicore.QVServer.Documents.Denomination") {}

TDenomination* HKLDenomination::GetRecord() const {
    TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TDenomination)), "HKLDenomination::GetRecord");
    return dynamic_cast<TDenomination*>(m_pRecord.get());
}

DataObj* HKLDenomination::GetDataObj() const {
    TDenomination* rec = GetRecord();
    return rec ? &rec->Denomination : nullptr;
}

std::string HKLDenomination::FormatComboItem(SqlRecord* record) {
    auto* rec = dynamic_cast<TDenomination*>(record);
    if (!rec) return {};
    return rec->Denomination.FormatData() + " " + rec->Description.FormatData();
}

void HKLDenomination::OnDefineQuery(SelectionType selectionType) {
    TDenomination* rec = GetRecord();
    m_pTable->SelectAll();
    switch (selectionType) {
        case DIRECT_ACCESS:
            m_pTable->AddFilterColumn(rec->Denomination);
            m_pTable->AddParam("P1", rec->Denomination);
            m_pTable->AddSortColumn(rec->Denomination);
            break;
        case UPPER_BUTTON:
            m_pTable->SetFilter(
                cwsprintf("%s LIKE ?", m_pTable->GetColumnName(rec->Denomination).c_str()));
            m_pTable->AddParam("P1", rec->Denomination);
            m_pTable->AddSortColumn(rec->Denomination);
            break;
        case LOWER_BUTTON:
            m_pTable->SetFilter(
                cwsprintf("%s LIKE ?", m_pTable->GetColumnName(rec->Description).c_str()));
            m_pTable->AddParam("P1", rec->Description);
            m_pTable->AddSortColumn(rec->Description);
            break;
        default:
            break;
    }
}

void HKLDenomination::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    TB_ASSERT(pDataObj->IsKindOf(RUNTIME_CLASS(DataStr)), "HKLDenomination::OnPrepareQuery");
    if (selectionType == DIRECT_ACCESS)
        m_pTable->SetParamValue("P1", *pDataObj);
    else if (selectionType == UPPER_BUTTON || selectionType == LOWER_BUTTON)
        m_pTable->SetParamLike("P1", *pDataObj);
}

}  // namespace hubtables
