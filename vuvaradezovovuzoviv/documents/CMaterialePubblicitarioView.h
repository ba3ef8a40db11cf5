#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"
#include "vuvaradezovovuzoviv/documents/PactFormsIds.h"

namespace pactforms {

// The movement's form "Materiale Pubblicitario": customer, salesperson, the sales document
// it refers to, its totals and the tab of its lines.
class TB_EXPORT CMaterialePubblicitarioView : public CMasterFormView {
    DECLARE_DYNCREATE(CMaterialePubblicitarioView)
public:
    CMaterialePubblicitarioView()
        : CMasterFormView("Materiale Pubblicitario", IDD_MATERIALE_PUBBLICITARIO) {}
    void BuildDataControlLinks() override;
};

}  // namespace pactforms
