/*
 * Ties the administrative-discount block to its table's record class and gives typed access to two
 * records. Both getters cast what the base block holds and return null when it is absent or of
 * another class, so callers must test the result.
 */
#include "dezudareduvurodo/purchasesaddons/DBTPurchaseAdminDiscounts.h"

#include "dezudareduvurodo/dbl/TPurchaseAdminDiscounts.h"
#include "erp/purchases/TPurchaseDoc.h"

namespace tradepurchaseshooks {

IMPLEMENT_DYNAMIC(DBTPurchaseAdminDiscounts, tradeparts::DBTAdminDiscounts)

DBTPurchaseAdminDiscounts::DBTPurchaseAdminDiscounts(CAbstractFormDoc* document)
    : DBTAdminDiscounts(RUNTIME_CLASS(tradetables::TPurchaseAdminDiscounts), document,
                        "PurchaseAdminDiscounts") {}

erp::TPurchaseDoc* DBTPurchaseAdminDiscounts::GetPurchaseHeader() const {
    return dynamic_cast<erp::TPurchaseDoc*>(GetMasterRecord());
}

tradetables::TPurchaseAdminDiscounts* DBTPurchaseAdminDiscounts::GetAdminDiscounts() const {
    return dynamic_cast<tradetables::TPurchaseAdminDiscounts*>(GetRecord());
}

}  // namespace tradepurchaseshooks
