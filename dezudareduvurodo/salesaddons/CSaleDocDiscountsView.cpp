/*
 * Builds the window in which one discount string is edited, drawing its data from the
 * CDPianoSaleDoc attached to the open document. The view finds that client document first, then
 * links the string, the item text and the rows block to controls. The rows are shown by
 * CSaleDocDiscountsBodyEdit, which adds its type and value columns in Customize.
 */
#include "dezudareduvurodo/salesaddons/CSaleDocDiscountsView.h"

#include "dezudareduvurodo/components/DBTDiscountRows.h"
#include "dezudareduvurodo/components/PlanGridColumns.h"
#include "dezudareduvurodo/salesaddons/CDPianoSaleDoc.h"
#include "dezudareduvurodo/salesaddons/SalesHooksIds.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/DBTSlaveBuffered.h"

namespace tradesaleshooks {

IMPLEMENT_DYNCREATE(CSaleDocDiscountsView, CSlaveFormView)
IMPLEMENT_DYNCREATE(CSaleDocDiscountsBodyEdit, CBodyEdit)

CSaleDocDiscountsView::CSaleDocDiscountsView()
    : CSlaveFormView("SaleDocDiscounts", IDD_SALE_DOC_DISCOUNTS) {}

void CSaleDocDiscountsView::BuildDataControlLinks() {
    auto* document = dynamic_cast<CAbstractFormDoc*>(GetUiDocument());
    m_pClient =
        document
            ? dynamic_cast<CDPianoSaleDoc*>(document->GetClientDoc(RUNTIME_CLASS(CDPianoSaleDoc)))
            : nullptr;
    // Without the client document or its rows block there is nothing to bind, so the window gets
    // no links.
    if (!m_pClient || !m_pClient->GetRowsBlock()) return;
    if (CParsedCtrl* title =
            AddLink(IDC_POPUP_TITLE, "Title", nullptr, nullptr, RUNTIME_CLASS(CPushButton)))
        title->SetWindowText(
            SourceStrings::Load("CSaleDocDiscountsView", "Scontistica in Fattura"));
    // The control is given the address of the client document's own string, not a copy made by the
    // view.
    AddLink(IDC_POPUP_STRING, "StrDiscounts", nullptr, &m_pClient->GetStrDiscounts(),
            RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_POPUP_ITEM, "Item", nullptr, &m_pClient->GetItemText(), RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_POPUP_ROWS, m_pClient->GetRowsBlock(), RUNTIME_CLASS(CSaleDocDiscountsBodyEdit),
            nullptr, "SaleDocDiscounts");
    // The button carries no data: only its id, IDC_UPDATE_DISCOUNT, tells the press apart.
    if (CParsedCtrl* button = AddLink(IDC_UPDATE_DISCOUNT, "AggiornaSconto", nullptr, nullptr,
                                      RUNTIME_CLASS(CPushButton)))
        button->SetWindowText(SourceStrings::Load("CSaleDocDiscountsView", "Aggiorna Sconto"));
}

void CSaleDocDiscountsBodyEdit::Customize() {
    auto* rows = dynamic_cast<DBTSlaveBuffered*>(GetRows());
    // The assertion's result is also the guard: without a rows block and its record no columns are
    // added.
    if (!TB_ASSERT(rows && rows->GetRecord(), "CSaleDocDiscountsBodyEdit::Customize")) return;
    tradeparts::AddDiscountColumns(*this, IDC_POPUP_TYPE, IDC_POPUP_VALUE, "CSaleDocDiscountsView");
}

}  // namespace tradesaleshooks
