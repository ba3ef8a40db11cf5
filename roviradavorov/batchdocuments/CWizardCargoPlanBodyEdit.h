#pragma once
#include "tbgenlib/CBodyEdit.h"

namespace haulbatches {

// The order grid: a row is ticked, or given its vehicle, to load the order. A row whose delivery
// day matches is light cyan; one whose customer or branch is closed that day is mauve, which wins.
class CWizardCargoPlanBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CWizardCargoPlanBodyEdit)
public:
    CWizardCargoPlanBodyEdit();
    void Customize() override;
    bool OnGetCustomColor(SqlRecord* record, UINT columnId, COLORREF& text,
                          COLORREF& background) override;

    static constexpr COLORREF kDeliveryDayColor = 0xFFFF80;
    static constexpr COLORREF kClosedColor = 0x7871BB;
};

}  // namespace haulbatches
