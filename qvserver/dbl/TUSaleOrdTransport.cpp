/*
 * Fetches a transport row by sale order id. FindRecord stores the id and lets the base run the
 * query, whose single filter P1 sits on SaleOrdId and takes its value from the stored id.
 */
#include "qvserver/dbl/TUSaleOrdTransport.h"

#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNAMIC(TUSaleOrdTransport, TableUpdater)

TUSaleOrdTransport::TUSaleOrdTransport(CBaseDocument* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TSaleOrdTransport), document, messages) {}

TableReader::FindResult TUSaleOrdTransport::FindRecord(const DataLng& id) {
    m_SaleOrdId = id;
    // False asks the base for no lock.
    return TableUpdater::FindRecord(false);
}

TSaleOrdTransport* TUSaleOrdTransport::GetRecord() const {
    return RecordAs<TSaleOrdTransport>("TUSaleOrdTransport::GetRecord");
}

void TUSaleOrdTransport::OnDefineQuery() {
    TSaleOrdTransport* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->SaleOrdId, "P1");
}

void TUSaleOrdTransport::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_SaleOrdId);
}

}  // namespace hubtables
