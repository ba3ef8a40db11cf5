#pragma once
#include <string>

#include "qvserver/dbl/SSCCDeliveredLookup.h"
#include "qvserver/dbl/TInternalSSCCDetail.h"

namespace hubtables {

// Per internal label line and customer, the quantity delivered on the host's sales documents:
// delivery notes and accompanying invoices less returns from the customer.
class TB_EXPORT HKLInternalSSCCDelivered : public SSCCDeliveredLookup {
    DECLARE_DYNCREATE(HKLInternalSSCCDelivered)
public:
    HKLInternalSSCCDelivered();

    TInternalSSCCDetail* GetRecord() const;
    std::string FormatComboItem(SqlRecord* record) override;
    DataObj* GetDataObj() const override;

protected:
    Columns GetColumns() const override;
    DataStr& GetSaleLineCode(TSaleDocDetailAddOn& addOn) const override;
};

}  // namespace hubtables
