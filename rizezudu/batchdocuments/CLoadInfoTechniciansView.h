#pragma once
// The detail's form ("Impegno Tecnico"): the technician, the period and its hours, and the
// interventions, all read-only.
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace lendbatches {

class TB_EXPORT CLoadInfoTechniciansView : public CMasterFormView {
    DECLARE_DYNCREATE(CLoadInfoTechniciansView)
public:
    CLoadInfoTechniciansView();
    void BuildDataControlLinks() override;
};

}  // namespace lendbatches
