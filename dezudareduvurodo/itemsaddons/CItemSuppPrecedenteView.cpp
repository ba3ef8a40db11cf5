/*
 * Links the controls of the previous-year view to the commercial plan's client document. The view
 * keeps no lines itself: it finds the client document through its UI document and binds the grid
 * to the block obtained there. The grid's own class then adds its columns when it is customized.
 */
#include "dezudareduvurodo/itemsaddons/CItemSuppPrecedenteView.h"

#include "dezudareduvurodo/components/PlanGridColumns.h"
#include "dezudareduvurodo/itemsaddons/CDCommPlanItemsSupplier.h"
#include "dezudareduvurodo/itemsaddons/DBTItemPlanLines.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"

namespace tradeitemshooks {

IMPLEMENT_DYNCREATE(CItemSuppPrecedenteView, CSlaveFormView)
IMPLEMENT_DYNCREATE(CItemSuppPrecedenteBodyEdit, CBodyEdit)

void CItemSuppPrecedenteView::BuildDataControlLinks() {
    auto* document = dynamic_cast<CAbstractFormDoc*>(GetUiDocument());
    auto* client = document ? dynamic_cast<CDCommPlanItemsSupplier*>(
                                  document->GetClientDoc(RUNTIME_CLASS(CDCommPlanItemsSupplier)))
                            : nullptr;
    // With no client document or no previous-year block nothing is linked, so the view is never
    // given a grid over a null block.
    if (!client || !client->GetPrecedenteDBT()) return;
    // This is only the starting text: once opened for a kind the caption names it, for example
    // "Scontistica Commerciale".
    if (CParsedCtrl* caption = AddLink(IDC_ITEM_SUPP_PRECEDENTE_CAPTION, "Scontistica", nullptr,
                                       nullptr, RUNTIME_CLASS(CStrStatic)))
        caption->SetWindowText(_TB("Scontistica"));
    AddLink(IDC_ITEM_SUPP_PRECEDENTE_BODY, client->GetPrecedenteDBT(),
            RUNTIME_CLASS(CItemSuppPrecedenteBodyEdit), nullptr, "ItemSuppPrecedente");
    if (CParsedCtrl* button = AddLink(IDC_ITEM_SUPP_COPY_DISCOUNTS, "CopiaScontistica", nullptr,
                                      nullptr, RUNTIME_CLASS(CPushButton)))
        button->SetWindowText(_TB("Copia Scontistica"));
}

void CItemSuppPrecedenteBodyEdit::Customize() {
    tradeparts::AddPreviousLineColumns(
        *this, IDC_ITEM_SUPP_PREV_DESCRIPTION, IDC_ITEM_SUPP_PREV_DISCOUNT_TYPE,
        IDC_ITEM_SUPP_PREV_DISCOUNT_VALUE, "UICommPlanItemsSupplier");
}

}  // namespace tradeitemshooks
