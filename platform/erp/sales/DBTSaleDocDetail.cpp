#include "erp/sales/DBTSaleDocDetail.h"

#include "erp/sales/DiscountFormula.h"
#include "erp/sales/TSaleDoc.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTSaleDocDetail, DBTSlaveBuffered)

DBTSaleDocDetail::DBTSaleDocDetail(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TSaleDocDetail), document, "SaleDocDetail", true, false) {}

TSaleDocDetail* DBTSaleDocDetail::GetPrototype() const {
    return dynamic_cast<TSaleDocDetail*>(GetRecord());
}

TSaleDocDetail* DBTSaleDocDetail::GetDetail(int row) const {
    return dynamic_cast<TSaleDocDetail*>(GetRow(row));
}

TSaleDoc* DBTSaleDocDetail::GetSaleDoc() const {
    return dynamic_cast<TSaleDoc*>(GetMasterRecord());
}

void DBTSaleDocDetail::OnDefineQuery() {
    TSaleDocDetail* rec = GetPrototype();
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(rec->SaleDocId);
    m_pTable->AddParam("P1", rec->SaleDocId);
    m_pTable->AddSortColumn(rec->Line);
}

void DBTSaleDocDetail::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", GetSaleDoc()->SaleDocId);
}

void DBTSaleDocDetail::OnPreparePrimaryKey(int row, SqlRecord* record) {
    auto* line = dynamic_cast<TSaleDocDetail*>(record);
    const TSaleDoc* header = GetSaleDoc();
    // Rows the save leaves out take no number.
    int number = 1;
    for (int i = 0; i < row; ++i) number += GetRow(i)->IsStorable() ? 1 : 0;
    line->SaleDocId = header->SaleDocId;
    line->Line = number;
    line->DocumentType = header->DocumentType;
    line->Customer = header->CustSupp;
}

DataObj* DBTSaleDocDetail::OnCheckPrimaryKey(int row, SqlRecord* record) {
    auto* line = dynamic_cast<TSaleDocDetail*>(record);
    if (DiscountFormula::IsValid(line->DiscountFormula)) return nullptr;
    SetError(cwsprintf("Line %d: the discount \"%s\" is not valid", row + 1,
                       line->DiscountFormula.GetString().c_str()),
             &line->DiscountFormula);
    return &line->DiscountFormula;
}

void DBTSaleDocDetail::Renumber(int from) {
    for (int i = from; i < GetSize(); ++i) GetDetail(i)->Line = i + 1;
}

void DBTSaleDocDetail::OnAfterInsertRow(int row, SqlRecord*) {
    Renumber(row);
}

void DBTSaleDocDetail::OnAfterDeleteRow(int row) {
    Renumber(row);
}

}  // namespace erp
