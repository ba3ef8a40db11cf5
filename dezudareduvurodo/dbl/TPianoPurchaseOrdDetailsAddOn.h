#pragma once
#include "dezudareduvurodo/dbl/TPianoLineAddOn.h"

namespace tradetables {

// The plan's columns on the host's purchase order lines (erp::TPurchaseOrdDetails).
class TB_EXPORT TPianoPurchaseOrdDetailsAddOn : public TPianoLineAddOn {
    DECLARE_DYNCREATE(TPianoPurchaseOrdDetailsAddOn)
public:
    TPianoPurchaseOrdDetailsAddOn() = default;
    // From another purchase order line only.
    void ModifyAddOnFieldsValue(const SqlRecord& source) override;
};

}  // namespace tradetables
