/*
 * Binds the generic administrative-discount block to the purchase order's table and gives its
 * records back in their own types. Both getters cast at run time, so a missing record or one of
 * another class comes back as null, which callers must test.
 */
#include "dezudareduvurodo/purchaseordersaddons/DBTPurchaseOrdAdminDiscounts.h"

#include "dezudareduvurodo/dbl/TPurchaseOrdAdminDiscounts.h"
#include "erp/purchases/TPurchaseOrder.h"

namespace tradepurchaseordershooks {

IMPLEMENT_DYNAMIC(DBTPurchaseOrdAdminDiscounts, tradeparts::DBTAdminDiscounts)

DBTPurchaseOrdAdminDiscounts::DBTPurchaseOrdAdminDiscounts(CAbstractFormDoc* document)
    : DBTAdminDiscounts(RUNTIME_CLASS(tradetables::TPurchaseOrdAdminDiscounts), document,
                        "PurchaseOrdAdminDiscounts") {}

erp::TPurchaseOrder* DBTPurchaseOrdAdminDiscounts::GetOrderHeader() const {
    return dynamic_cast<erp::TPurchaseOrder*>(GetMasterRecord());
}

tradetables::TPurchaseOrdAdminDiscounts* DBTPurchaseOrdAdminDiscounts::GetAdminDiscounts() const {
    return dynamic_cast<tradetables::TPurchaseOrdAdminDiscounts*>(GetRecord());
}

}  // namespace tradepurchaseordershooks
