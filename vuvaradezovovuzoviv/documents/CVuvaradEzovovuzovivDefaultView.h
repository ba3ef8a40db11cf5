#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"
#include "vuvaradezovovuzoviv/documents/PactFormsIds.h"

namespace pactforms {

// The parameters' form "Parametri di default": what the budget credit notes are made with.
class TB_EXPORT CVuvaradEzovovuzovivDefaultView : public CMasterFormView {
    DECLARE_DYNCREATE(CVuvaradEzovovuzovivDefaultView)
public:
    CVuvaradEzovovuzovivDefaultView()
        : CMasterFormView("Parametri di default", IDD_AGREEMENTS_DEFAULT) {}
    void BuildDataControlLinks() override;
};

}  // namespace pactforms
