/*
 * Finds a salesperson record by code. FindRecord keeps the code in m_Salesperson and calls the
 * base search, whose hooks filter on the code column and pass the stored value as parameter P1.
 */
#include "erp/core/TRSalesPeople.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TRSalesPeople, TableReader)

TRSalesPeople::TRSalesPeople(CBaseDocument* document)
    : TableReader(RUNTIME_CLASS(TSalesPeople), document) {}

TableReader::FindResult TRSalesPeople::FindRecord(const DataStr& salesperson) {
    // Must come before the base call, because the hooks read the key from this member.
    m_Salesperson = salesperson;
    return TableReader::FindRecord();
}

TSalesPeople* TRSalesPeople::GetRecord() const {
    return RecordAs<TSalesPeople>("TRSalesPeople::GetRecord");
}

void TRSalesPeople::OnDefineQuery() {
    TSalesPeople* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Salesperson, "P1");
}

void TRSalesPeople::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Salesperson);
}

bool TRSalesPeople::IsEmptyQuery() {
    return m_Salesperson.IsEmpty();
}

}  // namespace erp
