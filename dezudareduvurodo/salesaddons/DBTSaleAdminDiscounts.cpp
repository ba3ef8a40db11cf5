/*
 * Ties the shared administrative-discount block to the table of the sales documents and gives
 * typed access to its records. Both getters cast with dynamic_cast, so a missing record or one of
 * another class comes back as null.
 */
#include "dezudareduvurodo/salesaddons/DBTSaleAdminDiscounts.h"

#include "dezudareduvurodo/dbl/TSaleAdminDiscounts.h"
#include "erp/sales/TSaleDoc.h"

namespace tradesaleshooks {

IMPLEMENT_DYNAMIC(DBTSaleAdminDiscounts, tradeparts::DBTAdminDiscounts)

DBTSaleAdminDiscounts::DBTSaleAdminDiscounts(CAbstractFormDoc* document)
    : DBTAdminDiscounts(RUNTIME_CLASS(tradetables::TSaleAdminDiscounts), document,
                        "SaleAdminDiscounts") {}

erp::TSaleDoc* DBTSaleAdminDiscounts::GetHeader() const {
    return dynamic_cast<erp::TSaleDoc*>(GetMasterRecord());
}

tradetables::TSaleAdminDiscounts* DBTSaleAdminDiscounts::GetAdminDiscounts() const {
    return dynamic_cast<tradetables::TSaleAdminDiscounts*>(GetRecord());
}

}  // namespace tradesaleshooks
