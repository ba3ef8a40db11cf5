/*
 * Declares the order's version of the administrative-discount block, which adds typed access to
 * the master record and to its own row. The table classes are only forward-declared, so callers
 * using their fields include the table headers.
 */
#pragma once
#include "dezudareduvurodo/components/DBTAdminDiscounts.h"

namespace erp {
class TPurchaseOrder;
}
namespace tradetables {
class TPurchaseOrdAdminDiscounts;
}

namespace tradepurchaseordershooks {

// The administrative-discount row of a purchase order.
class TB_EXPORT DBTPurchaseOrdAdminDiscounts : public tradeparts::DBTAdminDiscounts {
    DECLARE_DYNAMIC(DBTPurchaseOrdAdminDiscounts)
public:
    explicit DBTPurchaseOrdAdminDiscounts(CAbstractFormDoc* document);

    erp::TPurchaseOrder* GetOrderHeader() const;
    tradetables::TPurchaseOrdAdminDiscounts* GetAdminDiscounts() const;
};

}  // namespace tradepurchaseordershooks
