#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"
#include "vuvaradezovovuzoviv/documents/PactFormsIds.h"

namespace pactforms {

// The category's form "Categoria": type, code, description, validity, cumulative credit and
// the tab of its bands.
class TB_EXPORT CAdvCategoryView : public CMasterFormView {
    DECLARE_DYNCREATE(CAdvCategoryView)
public:
    CAdvCategoryView() : CMasterFormView("Categoria", IDD_ADV_CATEGORY) {}
    void BuildDataControlLinks() override;
};

}  // namespace pactforms
