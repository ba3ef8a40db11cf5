#pragma once
#include "rizezudu/documents/LendFormsIds.h"
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace lendforms {

// The branch's form: customer, branch, notes and the tabs of its rows.
class TB_EXPORT CImpiantiSedeView : public CMasterFormView {
    DECLARE_DYNCREATE(CImpiantiSedeView)
public:
    CImpiantiSedeView() : CMasterFormView("ImpiantiSede", IDD_IMPIANTI_SEDE) {}
    void BuildDataControlLinks() override;
};

}  // namespace lendforms
