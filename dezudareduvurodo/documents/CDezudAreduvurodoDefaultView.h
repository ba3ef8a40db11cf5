#pragma once
#include "dezudareduvurodo/documents/DocumentsIds.h"
#include "tbgenlib/CMasterFormView.h"

namespace tradeforms {

// "Parametri di default": the three cascade flags.
class CDezudAreduvurodoDefaultView : public CMasterFormView {
    DECLARE_DYNCREATE(CDezudAreduvurodoDefaultView)
public:
    CDezudAreduvurodoDefaultView()
        : CMasterFormView("DezudAreduvurodoDefault", IDD_DEZUDAREDUVURODO_DEFAULT) {}
    void BuildDataControlLinks() override;
};

}  // namespace tradeforms
