/*
 * Builds the pop-up that shows one discount string as rows. The view finds the plan's client
 * document through the form's document and links its controls by address to that client's string
 * and item text, and to its rows block. Linking the rows names the body-edit class, whose
 * Customize adds the type and value columns.
 */
#include "dezudareduvurodo/purchaseordersaddons/CPurchaseOrdDiscountsView.h"

#include "dezudareduvurodo/components/DBTDiscountRows.h"
#include "dezudareduvurodo/components/PlanGridColumns.h"
#include "dezudareduvurodo/purchaseordersaddons/CDPianoPurchaseOrd.h"
#include "dezudareduvurodo/purchaseordersaddons/PurchaseOrdersHooksIds.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/DBTSlaveBuffered.h"

namespace tradepurchaseordershooks {

IMPLEMENT_DYNCREATE(CPurchaseOrdDiscountsView, CSlaveFormView)
IMPLEMENT_DYNCREATE(CPurchaseOrdDiscountsBodyEdit, CBodyEdit)

CPurchaseOrdDiscountsView::CPurchaseOrdDiscountsView()
    : CSlaveFormView("PurchaseOrdDiscounts", IDD_PURCHASE_ORD_DISCOUNTS) {}

void CPurchaseOrdDiscountsView::BuildDataControlLinks() {
    auto* document = dynamic_cast<CAbstractFormDoc*>(GetUiDocument());
    m_pClient = document ? dynamic_cast<CDPianoPurchaseOrd*>(
                               document->GetClientDoc(RUNTIME_CLASS(CDPianoPurchaseOrd)))
                         : nullptr;
    // The rows block must exist before the pop-up is built; without it or the client no control is
    // linked.
    if (!m_pClient || !m_pClient->GetRowsBlock()) return;
    // The title and the button are linked to no data; they get a text loaded under the view's
    // name, set when AddLink returns a control.
    if (CParsedCtrl* title =
            AddLink(IDC_POPUP_TITLE, "Title", nullptr, nullptr, RUNTIME_CLASS(CPushButton)))
        title->SetWindowText(
            SourceStrings::Load("CPurchaseOrdDiscountsView", "Scontistica in Fattura"));
    AddLink(IDC_POPUP_STRING, "StrDiscounts", nullptr, &m_pClient->GetStrDiscounts(),
            RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_POPUP_ITEM, "Item", nullptr, &m_pClient->GetItemText(), RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_POPUP_ROWS, m_pClient->GetRowsBlock(), RUNTIME_CLASS(CPurchaseOrdDiscountsBodyEdit),
            nullptr, "PurchaseOrdDiscounts");
    if (CParsedCtrl* button = AddLink(IDC_UPDATE_DISCOUNT, "AggiornaSconto", nullptr, nullptr,
                                      RUNTIME_CLASS(CPushButton)))
        button->SetWindowText(SourceStrings::Load("CPurchaseOrdDiscountsView", "Aggiorna Sconto"));
}

void CPurchaseOrdDiscountsBodyEdit::Customize() {
    auto* rows = dynamic_cast<DBTSlaveBuffered*>(GetRows());
    // A missing rows block or record fails the assert, and the grid gets no columns from here.
    if (!TB_ASSERT(rows && rows->GetRecord(), "CPurchaseOrdDiscountsBodyEdit::Customize")) return;
    tradeparts::AddDiscountColumns(*this, IDC_POPUP_TYPE, IDC_POPUP_VALUE,
                                   "CPurchaseOrdDiscountsView");
}

}  // namespace tradepurchaseordershooks
