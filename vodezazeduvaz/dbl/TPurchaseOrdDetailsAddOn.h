#pragma once
#include "vodezazeduvaz/dbl/TPurchaseLineAddOn.h"

namespace cratestables {

// Extra columns of the host's purchase order lines (erp::TPurchaseOrdDetails).
class TB_EXPORT TPurchaseOrdDetailsAddOn : public TPurchaseLineAddOn {
    DECLARE_DYNCREATE(TPurchaseOrdDetailsAddOn)
public:
    TPurchaseOrdDetailsAddOn() = default;

    void ModifyAddOnFieldsValue(const SqlRecord& source) override;
};

}  // namespace cratestables
