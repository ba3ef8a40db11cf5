/*
 * Declares the form for turns, which links its controls to the document's record and also hands
 * that record out through GetTurn.
 */
#pragma once
#include "roviradavorov/documents/DocumentsIds.h"
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace haultables {
class TTurns;
}

namespace haulforms {

class TB_EXPORT CTurnsView : public CMasterFormView {
    DECLARE_DYNCREATE(CTurnsView)
public:
    CTurnsView() : CMasterFormView("Turns", IDD_TURNS) {}
    void BuildDataControlLinks() override;
    haultables::TTurns* GetTurn();
};

}  // namespace haulforms
