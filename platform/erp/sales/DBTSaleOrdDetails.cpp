#include "erp/sales/DBTSaleOrdDetails.h"

#include "erp/sales/DiscountFormula.h"
#include "erp/sales/TSalesOrder.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTSaleOrdDetails, DBTSlaveBuffered)

DBTSaleOrdDetails::DBTSaleOrdDetails(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TSaleOrdDetails), document, "SaleOrdDetails", true, false) {}

TSaleOrdDetails* DBTSaleOrdDetails::GetPrototype() const {
    return dynamic_cast<TSaleOrdDetails*>(GetRecord());
}

TSaleOrdDetails* DBTSaleOrdDetails::GetLine(int row) const {
    return dynamic_cast<TSaleOrdDetails*>(GetRow(row));
}

void DBTSaleOrdDetails::OnDefineQuery() {
    TSaleOrdDetails* rec = GetPrototype();
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(rec->SaleOrdId);
    m_pTable->AddParam("P1", rec->SaleOrdId);
    m_pTable->AddSortColumn(rec->Line);
}

void DBTSaleOrdDetails::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", dynamic_cast<TSalesOrder*>(GetMasterRecord())->SaleOrdId);
}

void DBTSaleOrdDetails::OnPreparePrimaryKey(int row, SqlRecord* record) {
    auto* line = dynamic_cast<TSaleOrdDetails*>(record);
    int number = 1;
    for (int i = 0; i < row; ++i) number += GetRow(i)->IsStorable() ? 1 : 0;
    line->SaleOrdId = dynamic_cast<TSalesOrder*>(GetMasterRecord())->SaleOrdId;
    line->Line = number;
}

DataObj* DBTSaleOrdDetails::OnCheckPrimaryKey(int row, SqlRecord* record) {
    auto* line = dynamic_cast<TSaleOrdDetails*>(record);
    if (DiscountFormula::IsValid(line->DiscountFormula)) return nullptr;
    SetError(cwsprintf("Line %d: the discount \"%s\" is not valid", row + 1,
                       line->DiscountFormula.GetString().c_str()),
             &line->DiscountFormula);
    return &line->DiscountFormula;
}

void DBTSaleOrdDetails::Renumber(int from) {
    for (int i = from; i < GetSize(); ++i) GetLine(i)->Line = i + 1;
}

void DBTSaleOrdDetails::OnAfterInsertRow(int row, SqlRecord*) {
    Renumber(row);
}

void DBTSaleOrdDetails::OnAfterDeleteRow(int row) {
    Renumber(row);
}

}  // namespace erp
