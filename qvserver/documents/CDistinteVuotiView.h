#pragma once
#include "qvserver/documents/DocumentsIds.h"
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace hubforms {

// The bill's form: pack code, description, totals, and the tab of the lines.
class TB_EXPORT CDistinteVuotiView : public CMasterFormView {
    DECLARE_DYNCREATE(CDistinteVuotiView)
public:
    CDistinteVuotiView() : CMasterFormView("AnagraficaDistinta", IDD_DISTINTE_VUOTI) {}
    void BuildDataControlLinks() override;
};

}  // namespace hubforms
