#pragma once
#include "dezudareduvurodo/components/DBTAdminDiscounts.h"

namespace erp {
class TPurchaseDoc;
}
namespace tradetables {
class TPurchaseAdminDiscounts;
}

namespace tradepurchaseshooks {

// The administrative-discount row of a bill of lading, purchase invoice or credit note.
class TB_EXPORT DBTPurchaseAdminDiscounts : public tradeparts::DBTAdminDiscounts {
    DECLARE_DYNAMIC(DBTPurchaseAdminDiscounts)
public:
    explicit DBTPurchaseAdminDiscounts(CAbstractFormDoc* document);

    erp::TPurchaseDoc* GetPurchaseHeader() const;
    tradetables::TPurchaseAdminDiscounts* GetAdminDiscounts() const;
};

}  // namespace tradepurchaseshooks
