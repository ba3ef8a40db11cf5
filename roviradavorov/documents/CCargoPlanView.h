#pragma once
#include "roviradavorov/documents/DocumentsIds.h"
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace haulforms {

// The cargo plan's form: number, dates, vehicle, driver, totals and the tab of the lines.
class TB_EXPORT CCargoPlanView : public CMasterFormView {
    DECLARE_DYNCREATE(CCargoPlanView)
public:
    CCargoPlanView() : CMasterFormView("CargoPlan", IDD_CARGO_PLAN) {}
    void BuildDataControlLinks() override;
};

}  // namespace haulforms
