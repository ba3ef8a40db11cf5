#pragma once
#include "rizezudu/documents/LendFormsIds.h"
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace lendforms {

// The technician's form: address data and the tab of the hourly costs.
class TB_EXPORT CTecniciRizezuduView : public CMasterFormView {
    DECLARE_DYNCREATE(CTecniciRizezuduView)
public:
    CTecniciRizezuduView() : CMasterFormView("TecniciRizezudu", IDD_TECNICI_RIZEZUDU) {}
    void BuildDataControlLinks() override;
};

}  // namespace lendforms
