#include "erp/purchases/DBTPurchaseOrder.h"

#include <variant>

#include "tboledb/SqlConnection.h"
#include "tboledb/SqlSession.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTPurchaseOrder, DBTMaster)

DBTPurchaseOrder::DBTPurchaseOrder(CAbstractFormDoc* document)
    : DBTMaster(RUNTIME_CLASS(TPurchaseOrder), document, "PurchaseOrder") {}

TPurchaseOrder* DBTPurchaseOrder::GetPurchaseOrder() const {
    return dynamic_cast<TPurchaseOrder*>(GetRecord());
}

void DBTPurchaseOrder::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(GetPurchaseOrder()->PurchaseOrdId, "P1");
}

void DBTPurchaseOrder::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", GetPurchaseOrder()->PurchaseOrdId);
}

void DBTPurchaseOrder::OnPreparePrimaryKey() {
    TPurchaseOrder* order = GetPurchaseOrder();
    if (order->PurchaseOrdId != 0) return;
    // Inside the save's transaction, which holds the write lock: the id taken here is final.
    SqlConnection* connection = GetDocument()->GetUpdatableSqlSession()->GetSqlConnection();
    const auto rows = connection->Query("SELECT COALESCE(MAX(PurchaseOrdId), 0) + 1 FROM " +
                                        std::string(TPurchaseOrder::GetStaticName()));
    const auto* next = rows.empty() ? nullptr : std::get_if<long long>(&rows.front().front());
    order->PurchaseOrdId = next ? static_cast<long>(*next) : 1L;
}

bool DBTPurchaseOrder::OnCheckPrimaryKey() {
    if (!GetPurchaseOrder()->Supplier.IsEmpty()) return true;
    SetError("The purchase order has no supplier", &GetPurchaseOrder()->Supplier);
    return false;
}

void DBTPurchaseOrder::OnDisableControlsForAddNew() {
    GetPurchaseOrder()->PurchaseOrdId.SetReadOnly();
}

void DBTPurchaseOrder::OnDisableControlsForEdit() {
    GetPurchaseOrder()->PurchaseOrdId.SetReadOnly();
}

}  // namespace erp
