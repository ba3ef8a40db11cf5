#pragma once
#include <string>

#include "qvserver/dbl/SSCCDeliveredLookup.h"
#include "qvserver/dbl/TSupplierSSCCDetail.h"

namespace hubtables {

// Per supplier label line and customer, the quantity delivered on the host's sales documents:
// delivery notes and accompanying invoices less returns from the customer.
class TB_EXPORT HKLSupplierSSCCDelivered : public SSCCDeliveredLookup {
    DECLARE_DYNCREATE(HKLSupplierSSCCDelivered)
public:
    HKLSupplierSSCCDelivered();

    TSupplierSSCCDetail* GetRecord() const;
    std::string FormatComboItem(SqlRecord* record) override;
    DataObj* GetDataObj() const override;

protected:
    Columns GetColumns() const override;
    DataStr& GetSaleLineCode(TSaleDocDetailAddOn& addOn) const override;
};

}  // namespace hubtables
