#include "erp/sales/DBTSaleDocPymtSched.h"

#include "erp/sales/TSaleDoc.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTSaleDocPymtSched, DBTSlaveBuffered)

DBTSaleDocPymtSched::DBTSaleDocPymtSched(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TSaleDocPymtSched), document, "SaleDocPymtSched", true,
                       false) {}

TSaleDocPymtSched* DBTSaleDocPymtSched::GetPrototype() const {
    return dynamic_cast<TSaleDocPymtSched*>(GetRecord());
}

TSaleDocPymtSched* DBTSaleDocPymtSched::GetInstalment(int row) const {
    return dynamic_cast<TSaleDocPymtSched*>(GetRow(row));
}

void DBTSaleDocPymtSched::OnDefineQuery() {
    TSaleDocPymtSched* rec = GetPrototype();
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(rec->SaleDocId);
    m_pTable->AddParam("P1", rec->SaleDocId);
    m_pTable->AddSortColumn(rec->InstalmentNo);
}

void DBTSaleDocPymtSched::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", dynamic_cast<TSaleDoc*>(GetMasterRecord())->SaleDocId);
}

void DBTSaleDocPymtSched::OnPreparePrimaryKey(int row, SqlRecord* record) {
    auto* instalment = dynamic_cast<TSaleDocPymtSched*>(record);
    int number = 1;
    for (int i = 0; i < row; ++i) number += GetRow(i)->IsStorable() ? 1 : 0;
    instalment->SaleDocId = dynamic_cast<TSaleDoc*>(GetMasterRecord())->SaleDocId;
    instalment->InstalmentNo = number;
}

void DBTSaleDocPymtSched::Renumber(int from) {
    for (int i = from; i < GetSize(); ++i) GetInstalment(i)->InstalmentNo = i + 1;
}

void DBTSaleDocPymtSched::OnAfterInsertRow(int row, SqlRecord*) {
    Renumber(row);
}

void DBTSaleDocPymtSched::OnAfterDeleteRow(int row) {
    Renumber(row);
}

}  // namespace erp
