#pragma once
#include "dezudareduvurodo/itemsaddons/ItemsHooksIds.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CSlaveFormView.h"

namespace tradeitemshooks {

// "Scontistica Anno Precedente": last year's lines of the kind its caption names, and the
// button that copies them into this year's plan.
class CItemSuppPrecedenteView : public CSlaveFormView {
    DECLARE_DYNCREATE(CItemSuppPrecedenteView)
public:
    CItemSuppPrecedenteView() : CSlaveFormView("ItemSuppPrecedente", IDD_ITEM_SUPP_PRECEDENTE) {}
    void BuildDataControlLinks() override;
};

class CItemSuppPrecedenteBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CItemSuppPrecedenteBodyEdit)
public:
    void Customize() override;
};

}  // namespace tradeitemshooks
