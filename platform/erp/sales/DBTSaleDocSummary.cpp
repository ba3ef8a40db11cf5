/*
 * Holds the single totals row of a sales document, read and stored under the id of the header.
 */
#include "erp/sales/DBTSaleDocSummary.h"

#include "erp/sales/TSaleDoc.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTSaleDocSummary, DBTSlave)

DBTSaleDocSummary::DBTSaleDocSummary(CAbstractFormDoc* document)
    : DBTSlave(RUNTIME_CLASS(TSaleDocSummary), document, "SaleDocSummary") {}

TSaleDocSummary* DBTSaleDocSummary::GetSummary() const {
    return dynamic_cast<TSaleDocSummary*>(GetRecord());
}

void DBTSaleDocSummary::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(GetSummary()->SaleDocId);
    m_pTable->AddParam("P1", GetSummary()->SaleDocId);
}

void DBTSaleDocSummary::OnPrepareQuery() {
    // The id is taken from the master at each preparation, so the row read belongs to the document
    // the header then holds.
    m_pTable->SetParamValue("P1", dynamic_cast<TSaleDoc*>(GetMasterRecord())->SaleDocId);
}

void DBTSaleDocSummary::OnPreparePrimaryKey() {
    GetSummary()->SaleDocId = dynamic_cast<TSaleDoc*>(GetMasterRecord())->SaleDocId;
}

}  // namespace erp
