#include "qvserver/dbl/HKLDocAttivi.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(HKLDocAttivi, HotKeyLink)

HKLDocAttivi::HKLDocAttivi()
    : HotKeyLink(RUNTIME_CLASS(TActiveDoc), "ERP.CustomersSuppliers.Documents.Customers") {}

TActiveDoc* HKLDocAttivi::GetRecord() const {
    TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TActiveDoc)), "HKLDocAttivi::GetRecord");
    return dynamic_cast<TActiveDoc*>(m_pRecord.get());
}

DataObj* HKLDocAttivi::GetDataObj() const {
    TActiveDoc* rec = GetRecord();
    return rec ? &rec->Customer : nullptr;
}

void HKLDocAttivi::OnDefineQuery(SelectionType selectionType) {
    TActiveDoc* rec = GetRecord();
    m_pTable->SelectAll();
    switch (selectionType) {
        case DIRECT_ACCESS:
            m_pTable->AddFilterColumn(rec->Customer);
            m_pTable->AddParam("P1", rec->Customer);
            m_pTable->AddSortColumn(rec->Customer);
            break;
        case UPPER_BUTTON:
            m_pTable->SetFilter(
                cwsprintf("%s LIKE ?", m_pTable->GetColumnName(rec->Customer).c_str()));
            m_pTable->AddParam("P1", rec->Customer);
            m_pTable->AddSortColumn(rec->Customer);
            break;
        case LOWER_BUTTON:
            m_pTable->SetFilter(
                cwsprintf("%s LIKE ?", m_pTable->GetColumnName(rec->CompName).c_str()));
            m_pTable->AddParam("P1", rec->CompName);
            m_pTable->AddSortColumn(rec->CompName);
            break;
        default:
            break;
    }
}

void HKLDocAttivi::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    TB_ASSERT(pDataObj->IsKindOf(RUNTIME_CLASS(DataStr)), "HKLDocAttivi::OnPrepareQuery");
    if (selectionType == DIRECT_ACCESS)
        m_pTable->SetParamValue("P1", *pDataObj);
    else if (selectionType == UPPER_BUTTON || selectionType == LOWER_BUTTON)
        m_pTable->SetParamLike("P1", *pDataObj);
}

}  // namespace hubtables
