/*
 * Loads, numbers and checks the header of a sale order. OnDefineQuery sets up the filter and its
 * parameters once, and OnPrepareQuery fills them from the header for each read. For storing,
 * OnPreparePrimaryKey gives the id and number, and OnCheckPrimaryKey refuses an order without date
 * or customer or with a number already used.
 */
#include "erp/sales/DBTSalesOrder.h"

#include <string>

#include "erp/core/HostEnums.h"
#include "erp/sales/DSalesOrder.h"
#include "erp/sales/SalesNumbering.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTSalesOrder, DBTMaster)

DBTSalesOrder::DBTSalesOrder(DSalesOrder* document)
    : DBTMaster(RUNTIME_CLASS(TSalesOrder), document, "SalesOrder") {}

TSalesOrder* DBTSalesOrder::GetHeader() const {
    TB_ASSERT(GetRecord()->IsKindOf(RUNTIME_CLASS(TSalesOrder)), "DBTSalesOrder::GetHeader");
    return dynamic_cast<TSalesOrder*>(GetRecord());
}

void DBTSalesOrder::OnDefineQuery() {
    TSalesOrder* rec = GetHeader();
    m_pTable->SelectAll();
    // The id goes in twice, as P1 and P2. With id 7 the second half is off and the id decides;
    // with id 0 the number does.
    m_pTable->SetFilter(cwsprintf("%s = ? OR (? = 0 AND %s = ?)",
                                  m_pTable->GetColumnName(rec->SaleOrdId).c_str(),
                                  m_pTable->GetColumnName(rec->OrderNo).c_str()));
    m_pTable->AddParam("P1", rec->SaleOrdId);
    m_pTable->AddParam("P2", rec->SaleOrdId);
    m_pTable->AddParam("P3", rec->OrderNo);
    // A number can recur in another fiscal year, so the sort puts the latest order first.
    m_pTable->AddSortColumn(rec->OrderDate, true);
}

void DBTSalesOrder::OnPrepareQuery() {
    TSalesOrder* rec = GetHeader();
    m_pTable->SetParamValue("P1", rec->SaleOrdId);
    m_pTable->SetParamValue("P2", rec->SaleOrdId);
    m_pTable->SetParamValue("P3", rec->OrderNo);
}

void DBTSalesOrder::OnPreparePrimaryKey() {
    TSalesOrder* rec = GetHeader();
    rec->SaleOrdId =
        SalesNumbering::TakeId(enums::ReferenceSaleOrder, *rec, rec->SaleOrdId, GetDocument());
    // The number is taken for the order's date. An order without one draws no number, and
    // OnCheckPrimaryKey refuses it.
    if (!rec->OrderDate.IsEmpty())
        rec->OrderNo = std::to_string(
            SalesNumbering::Take(enums::ReferenceSaleOrder, rec->OrderDate, GetDocument()));
}

bool DBTSalesOrder::OnCheckPrimaryKey() {
    TSalesOrder* rec = GetHeader();
    if (rec->OrderDate.IsEmpty()) {
        SetError("The date is required", &rec->OrderDate);
        return false;
    }
    if (rec->CustSupp.IsEmpty()) {
        SetError("The customer is required", &rec->CustSupp);
        return false;
    }
    // Needs the date, so it follows the test for an empty one; it stands before the test of use so
    // that the number tested is the one the order keeps.
    SalesNumbering::TakeOnMove(enums::ReferenceSaleOrder,
                               static_cast<TSalesOrder*>(GetOldRecord())->OrderDate, rec->OrderDate,
                               rec->OrderNo, GetDocument());
    if (SalesNumbering::IsNumberUsed(*rec, rec->SaleOrdId, nullptr, rec->OrderNo, rec->OrderDate,
                                     GetDocument())) {
        SetError(cwsprintf("The number %s is already used in %d", rec->OrderNo.GetString().c_str(),
                           SalesNumbering::FiscalYearOf(rec->OrderDate)),
                 &rec->OrderNo);
        return false;
    }
    return true;
}

void DBTSalesOrder::OnDisableControlsAlways() {
    GetHeader()->SaleOrdId.SetReadOnly();
    GetHeader()->OrderNo.SetReadOnly();
}

}  // namespace erp
