#pragma once
#include "qvserver/dbl/TSaleLineAddOn.h"

namespace hubtables {

// Extra columns of the host's customer quotation lines (erp::TCustQuotasDetail).
class TB_EXPORT TCustQuotasDetailAddOn : public TSaleLineAddOn {
    DECLARE_DYNCREATE(TCustQuotasDetailAddOn)
public:
    TCustQuotasDetailAddOn() = default;

    void ModifyAddOnFieldsValue(const SqlRecord& source) override;
};

}  // namespace hubtables
