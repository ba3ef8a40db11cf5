/*
 * Reads and stores the header row of a purchase order, found by its id alone. Before storing,
 * OnPreparePrimaryKey settles the id and fills an empty order number; OnCheckPrimaryKey refuses a
 * header that lacks a date or supplier, or whose number is already used in the same fiscal year.
 */
#include "erp/purchases/DBTPurchaseOrder.h"

#include <string>

#include "erp/purchases/DPurchaseOrder.h"
#include "erp/purchases/PurchaseOrderIds.h"
#include "erp/sales/SalesNumbering.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTPurchaseOrder, DBTMaster)

using purchase_order_ids::ReferencePurchaseOrder;

DBTPurchaseOrder::DBTPurchaseOrder(DPurchaseOrder* document)
    : DBTMaster(RUNTIME_CLASS(TPurchaseOrder), document, "PurchaseOrder") {}

TPurchaseOrder* DBTPurchaseOrder::GetHeader() const {
    return dynamic_cast<TPurchaseOrder*>(GetRecord());
}

void DBTPurchaseOrder::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(GetHeader()->PurchaseOrdId, "P1");
}

void DBTPurchaseOrder::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", GetHeader()->PurchaseOrdId);
}

void DBTPurchaseOrder::OnPreparePrimaryKey() {
    TPurchaseOrder* rec = GetHeader();
    // The present id is passed in and replaced by the result, so TakeId decides which id the order
    // is stored under.
    rec->PurchaseOrdId =
        SalesNumbering::TakeId(ReferencePurchaseOrder, *rec, rec->PurchaseOrdId, GetDocument());
    // The number depends on the fiscal year of the order date, so without a date none is taken,
    // and OnCheckPrimaryKey refuses such an order.
    if (rec->OrderNo.IsEmpty() && !rec->OrderDate.IsEmpty())
        rec->OrderNo = std::to_string(
            SalesNumbering::Take(ReferencePurchaseOrder, rec->OrderDate, GetDocument()));
}

bool DBTPurchaseOrder::OnCheckPrimaryKey() {
    TPurchaseOrder* rec = GetHeader();
    if (rec->OrderDate.IsEmpty()) {
        SetError("The date is required", &rec->OrderDate);
        return false;
    }
    if (rec->Supplier.IsEmpty()) {
        SetError("The purchase order has no supplier", &rec->Supplier);
        return false;
    }
    // The search is bound to the order date's year, so number 12 may occur again in another year.
    // An empty number is not looked up.
    if (!rec->OrderNo.IsEmpty() &&
        SalesNumbering::IsNumberUsed(*rec, rec->PurchaseOrdId, nullptr, rec->OrderNo,
                                     rec->OrderDate, GetDocument())) {
        SetError(cwsprintf("The number %s is already used in %d", rec->OrderNo.GetString().c_str(),
                           SalesNumbering::FiscalYearOf(rec->OrderDate)),
                 &rec->OrderNo);
        return false;
    }
    return true;
}

void DBTPurchaseOrder::OnDisableControlsAlways() {
    GetHeader()->PurchaseOrdId.SetReadOnly();
}

}  // namespace erp
