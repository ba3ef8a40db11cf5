#pragma once
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlAddOnFieldsColumn.h"

namespace hubtables {

// Extra columns of the host's supplier options (erp::TCustSuppSupplierOptions).
class TB_EXPORT TSupplierOptAddOn : public SqlAddOnFieldsColumn {
    DECLARE_DYNCREATE(TSupplierOptAddOn)
public:
    TSupplierOptAddOn() = default;

    int BindAddOnFields(int index) override;

    DataStr IndicodCode;
};

}  // namespace hubtables
