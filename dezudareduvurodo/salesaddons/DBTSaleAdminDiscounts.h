/*
 * Declares the block that holds a return's administrative-discount row beside the header it
 * belongs to, with getters that spare callers the casts from the generic record types.
 */
#pragma once
#include "dezudareduvurodo/components/DBTAdminDiscounts.h"

namespace erp {
class TSaleDoc;
}
namespace tradetables {
class TSaleAdminDiscounts;
}

namespace tradesaleshooks {

// The administrative-discount row of a return to supplier.
class TB_EXPORT DBTSaleAdminDiscounts : public tradeparts::DBTAdminDiscounts {
    DECLARE_DYNAMIC(DBTSaleAdminDiscounts)
public:
    explicit DBTSaleAdminDiscounts(CAbstractFormDoc* document);

    erp::TSaleDoc* GetHeader() const;
    tradetables::TSaleAdminDiscounts* GetAdminDiscounts() const;
};

}  // namespace tradesaleshooks
