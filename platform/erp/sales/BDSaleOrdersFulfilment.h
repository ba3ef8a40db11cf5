#pragma once
// Sale-orders fulfilment: the lines of the customer's open orders that the user ticks become
// one delivery note, made through the delivery-note document run without a window, whose save
// delivers the orders. For each line the run fires the event "OnSaleOrderLineFulfillment" to
// the client documents' event managers, while the note is being made. The run is one
// transaction: a note that does not save stores nothing.
#include <memory>
#include <string>

#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

class ADMSaleDocObj;
class DBTLoadableDocuments;
class TSalesOrder;

class TB_EXPORT BDSaleOrdersFulfilment : public CAbstractFormDoc {
    DECLARE_DYNCREATE(BDSaleOrdersFulfilment)
public:
    static constexpr const char* kLineFulfilledEvent = "OnSaleOrderLineFulfillment";

    BDSaleOrdersFulfilment();
    ~BDSaleOrdersFulfilment() override;

    DataStr Customer;
    // The delivery note's date (the application date to start with) and inventory reason.
    DataDate DocumentDate;
    DataStr InventoryReason;

    DBTLoadableDocuments* GetOrdersDBT() const { return m_pOrders.get(); }
    // Lists the customer's orders neither delivered nor invoiced.
    void ListOrders();
    // The delivery note being made; null outside a run.
    ADMSaleDocObj* GetADMDocument() const { return m_pNote; }
    // The order whose line is being fulfilled.
    TSalesOrder* GetCurrentOrder() const { return m_pOrder.get(); }
    // The delivery note the last run made (0: none).
    long GetProducedId() const { return m_nProducedId; }

protected:
    bool OnAttachData() override;
    void OnBatchExecute() override;

private:
    bool Fulfil();
    bool FulfilOrder(long orderId);
    void Refuse(const std::string& text);

    std::unique_ptr<DBTLoadableDocuments> m_pOrders;
    std::unique_ptr<TSalesOrder> m_pOrder;
    ADMSaleDocObj* m_pNote = nullptr;
    long m_nProducedId = 0;
    bool m_bBranchTaken = false;
};

}  // namespace erp
