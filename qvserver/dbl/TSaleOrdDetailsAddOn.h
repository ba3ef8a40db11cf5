#pragma once
#include "qvserver/dbl/TSaleLineAddOn.h"

namespace hubtables {

// Extra columns of the host's sale order lines (erp::TSaleOrdDetails).
class TB_EXPORT TSaleOrdDetailsAddOn : public TSaleLineAddOn {
    DECLARE_DYNCREATE(TSaleOrdDetailsAddOn)
public:
    TSaleOrdDetailsAddOn() = default;

    void ModifyAddOnFieldsValue(const SqlRecord& source) override;
};

}  // namespace hubtables
