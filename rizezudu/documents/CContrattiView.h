#pragma once
#include "rizezudu/documents/LendFormsIds.h"
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace lendforms {

// The contract's form: its header and the tab of its lines.
class TB_EXPORT CContrattiView : public CMasterFormView {
    DECLARE_DYNCREATE(CContrattiView)
public:
    CContrattiView() : CMasterFormView("Contratti", IDD_CONTRATTI) {}
    void BuildDataControlLinks() override;
};

}  // namespace lendforms
