#pragma once
#include "tbgeneric/DataMon.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlAddOnFieldsColumn.h"

namespace tradetables {

// The net and net-net cost of an inventory lot (erp::TLots).
class TB_EXPORT TLotsAddOn : public SqlAddOnFieldsColumn {
    DECLARE_DYNCREATE(TLotsAddOn)
public:
    TLotsAddOn() = default;
    int BindAddOnFields(int index) override;

    DataMon CostNet;
    DataMon CostNetNet;
};

}  // namespace tradetables
