#include "erp/items/TRItemCustomers.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TRItemCustomers, TableReader)

TRItemCustomers::TRItemCustomers(CBaseDocument* document)
    : TableReader(RUNTIME_CLASS(TItemCustomers), document) {}

TableReader::FindResult TRItemCustomers::FindRecord(const DataStr& customer, const DataStr& item) {
    m_Customer = customer;
    m_Item = item;
    return TableReader::FindRecord();
}

TItemCustomers* TRItemCustomers::GetRecord() const {
    TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TItemCustomers)), "TRItemCustomers::GetRecord");
    return dynamic_cast<TItemCustomers*>(m_pRecord.get());
}

void TRItemCustomers::OnDefineQuery() {
    TItemCustomers* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(rec->Customer);
    m_pTable->AddParam("P1", rec->Customer);
    m_pTable->AddFilterColumn(rec->Item);
    m_pTable->AddParam("P2", rec->Item);
}

void TRItemCustomers::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Customer);
    m_pTable->SetParamValue("P2", m_Item);
}

bool TRItemCustomers::IsEmptyQuery() {
    return m_Customer.IsEmpty() || m_Item.IsEmpty();
}

}  // namespace erp
