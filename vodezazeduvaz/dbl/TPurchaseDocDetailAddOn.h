#pragma once
#include "vodezazeduvaz/dbl/TPurchaseLineAddOn.h"

namespace cratestables {

// Extra columns of the host's purchase document lines (erp::TPurchaseDocDetail).
class TB_EXPORT TPurchaseDocDetailAddOn : public TPurchaseLineAddOn {
    DECLARE_DYNCREATE(TPurchaseDocDetailAddOn)
public:
    TPurchaseDocDetailAddOn() = default;

    void ModifyAddOnFieldsValue(const SqlRecord& source) override;
};

}  // namespace cratestables
