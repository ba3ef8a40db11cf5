/*
 * Declares the form view for intervention types, which passes its name and dialog id to the base
 * and links its controls when asked.
 */
#pragma once
#include "rizezudu/documents/LendFormsIds.h"
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace lendforms {

// The intervention type's form.
class TB_EXPORT CInterventiRizezuduView : public CMasterFormView {
    DECLARE_DYNCREATE(CInterventiRizezuduView)
public:
    CInterventiRizezuduView() : CMasterFormView("InterventiRizezudu", IDD_INTERVENTI_RIZEZUDU) {}
    void BuildDataControlLinks() override;
};

}  // namespace lendforms
