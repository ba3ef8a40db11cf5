/*
 * Builds the pop-up in which a purchase line's discount string is edited as rows. The form looks
 * up the plan's client document among those attached to the open document and links its controls
 * to that client's string, item text and rows block. The grid then adds its type and value
 * columns, provided the block it shows has a record.
 */
#include "dezudareduvurodo/purchasesaddons/CPurchaseDiscountsView.h"

#include "dezudareduvurodo/components/DBTDiscountRows.h"
#include "dezudareduvurodo/components/PlanGridColumns.h"
#include "dezudareduvurodo/purchasesaddons/CDPianoPurchaseDoc.h"
#include "dezudareduvurodo/purchasesaddons/PurchasesHooksIds.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/DBTSlaveBuffered.h"

namespace tradepurchaseshooks {

IMPLEMENT_DYNCREATE(CPurchaseDiscountsView, CSlaveFormView)
IMPLEMENT_DYNCREATE(CPurchaseDiscountsBodyEdit, CBodyEdit)

CPurchaseDiscountsView::CPurchaseDiscountsView()
    : CSlaveFormView("PurchaseDiscounts", IDD_PURCHASE_DISCOUNTS) {}

void CPurchaseDiscountsView::BuildDataControlLinks() {
    auto* document = dynamic_cast<CAbstractFormDoc*>(GetUiDocument());
    m_pClient = document ? dynamic_cast<CDPianoPurchaseDoc*>(
                               document->GetClientDoc(RUNTIME_CLASS(CDPianoPurchaseDoc)))
                         : nullptr;
    // Without the client or its rows block no control is linked at all, since the links below
    // dereference both.
    if (!m_pClient || !m_pClient->GetRowsBlock()) return;
    if (CParsedCtrl* title =
            AddLink(IDC_POPUP_TITLE, "Title", nullptr, nullptr, RUNTIME_CLASS(CPushButton)))
        title->SetWindowText(SourceStrings::Load("CPurchaseDiscountsView", "Scontistica"));
    // The link takes the address of the client's own string, not a copy, so the client has to
    // outlive this form's controls.
    AddLink(IDC_POPUP_STRING, "StrDiscounts", nullptr, &m_pClient->GetStrDiscounts(),
            RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_POPUP_ITEM, "Item", nullptr, &m_pClient->GetItemText(), RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_POPUP_ROWS, m_pClient->GetRowsBlock(), RUNTIME_CLASS(CPurchaseDiscountsBodyEdit),
            nullptr, "PurchaseDiscounts");
    if (CParsedCtrl* button = AddLink(IDC_UPDATE_DISCOUNT, "AggiornaSconto", nullptr, nullptr,
                                      RUNTIME_CLASS(CPushButton)))
        button->SetWindowText(SourceStrings::Load("CPurchaseDiscountsView", "Aggiorna Sconto"));
}

void CPurchaseDiscountsBodyEdit::Customize() {
    auto* rows = dynamic_cast<DBTSlaveBuffered*>(GetRows());
    // The columns are added only once the grid has a buffered block with a record.
    if (!TB_ASSERT(rows && rows->GetRecord(), "CPurchaseDiscountsBodyEdit::Customize")) return;
    tradeparts::AddDiscountColumns(*this, IDC_POPUP_TYPE, IDC_POPUP_VALUE,
                                   "CPurchaseDiscountsView");
}

}  // namespace tradepurchaseshooks
