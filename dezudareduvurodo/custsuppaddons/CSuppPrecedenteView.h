#pragma once
#include "dezudareduvurodo/custsuppaddons/PartiesHooksIds.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CSlaveFormView.h"

namespace tradepartieshooks {

// "Scontistica Anno Precedente": last year's supplier lines and the button that copies them.
class CSuppPrecedenteView : public CSlaveFormView {
    DECLARE_DYNCREATE(CSuppPrecedenteView)
public:
    CSuppPrecedenteView() : CSlaveFormView("ItemSuppPrecedente", IDD_SUPP_PRECEDENTE) {}
    void BuildDataControlLinks() override;
};

class CSuppPrecedenteBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CSuppPrecedenteBodyEdit)
public:
    void Customize() override;
};

}  // namespace tradepartieshooks
