#pragma once
// The interventions of the detail ("Impegno Tecnico"): shown only, a row over several lines.
#include "tbgeneric/Export.h"
#include "tbgenlib/CBodyEdit.h"

namespace lendbatches {

class TB_EXPORT CLoadInfoTechniciansEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CLoadInfoTechniciansEdit)
public:
    CLoadInfoTechniciansEdit();
    void Customize() override;
};

}  // namespace lendbatches
