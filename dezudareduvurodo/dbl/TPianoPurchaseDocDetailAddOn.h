#pragma once
#include "dezudareduvurodo/dbl/TPianoLineAddOn.h"

namespace tradetables {

// The plan's columns on the host's purchase document lines (erp::TPurchaseDocDetail).
class TB_EXPORT TPianoPurchaseDocDetailAddOn : public TPianoLineAddOn {
    DECLARE_DYNCREATE(TPianoPurchaseDocDetailAddOn)
public:
    TPianoPurchaseDocDetailAddOn() = default;
    // From a purchase document line or a purchase order line.
    void ModifyAddOnFieldsValue(const SqlRecord& source) override;
};

}  // namespace tradetables
