/*
 * Holds the single shipping row of a sales document, selected by the header's id and stored under
 * it.
 */
#include "erp/sales/DBTSaleDocShipping.h"

#include "erp/sales/TSaleDoc.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTSaleDocShipping, DBTSlave)

DBTSaleDocShipping::DBTSaleDocShipping(CAbstractFormDoc* document)
    : DBTSlave(RUNTIME_CLASS(TSaleDocShipping), document, "SaleDocShipping") {}

TSaleDocShipping* DBTSaleDocShipping::GetShipping() const {
    return dynamic_cast<TSaleDocShipping*>(GetRecord());
}

void DBTSaleDocShipping::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(GetShipping()->SaleDocId);
    m_pTable->AddParam("P1", GetShipping()->SaleDocId);
}

void DBTSaleDocShipping::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", dynamic_cast<TSaleDoc*>(GetMasterRecord())->SaleDocId);
}

void DBTSaleDocShipping::OnPreparePrimaryKey() {
    // A new document takes its id only when it is stored, so the header's key must be prepared
    // before this copy is made.
    GetShipping()->SaleDocId = dynamic_cast<TSaleDoc*>(GetMasterRecord())->SaleDocId;
}

}  // namespace erp
