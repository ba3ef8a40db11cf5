#pragma once
#include "dezudareduvurodo/dbl/TPianoLineAddOn.h"

namespace tradetables {

// The plan's columns on the host's sales document lines (erp::TSaleDocDetail; a return to
// supplier uses them), and the net and net-net cost of the line's inventory lot, which are
// worked out while the line is edited and never stored.
class TB_EXPORT TPianoSaleDocDetailAddOn : public TPianoLineAddOn {
    DECLARE_DYNCREATE(TPianoSaleDocDetailAddOn)
public:
    TPianoSaleDocDetailAddOn() = default;
    int BindAddOnFields(int index) override;
    // From a purchase document line only (a bill of lading loaded into a return); the lot
    // costs stay as they are.
    void ModifyAddOnFieldsValue(const SqlRecord& source) override;

    DataMon l_LotCostNet;
    DataMon l_LotCostNetNet;
};

}  // namespace tradetables
