#include "erp/items/TUItemCustomers.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TUItemCustomers, TableUpdater)

TUItemCustomers::TUItemCustomers(CBaseDocument* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TItemCustomers), document, messages) {}

TableReader::FindResult TUItemCustomers::FindRecord(const DataStr& customer, const DataStr& item,
                                                    bool lock) {
    m_Customer = customer;
    m_Item = item;
    return TableUpdater::FindRecord(lock);
}

TItemCustomers* TUItemCustomers::GetRecord() const {
    TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TItemCustomers)), "TUItemCustomers::GetRecord");
    return dynamic_cast<TItemCustomers*>(m_pRecord.get());
}

void TUItemCustomers::OnDefineQuery() {
    TItemCustomers* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(rec->Customer);
    m_pTable->AddParam("P1", rec->Customer);
    m_pTable->AddFilterColumn(rec->Item);
    m_pTable->AddParam("P2", rec->Item);
}

void TUItemCustomers::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Customer);
    m_pTable->SetParamValue("P2", m_Item);
}

bool TUItemCustomers::IsEmptyQuery() {
    return m_Customer.IsEmpty() || m_Item.IsEmpty();
}

}  // namespace erp
