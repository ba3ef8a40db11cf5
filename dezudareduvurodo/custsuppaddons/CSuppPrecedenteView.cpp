/*
 * Builds the view of last year's discount lines: a read of the in-memory block kept by the client
 * document, shown in a grid, with a button that asks for the copy. The view does no copying
 * itself, it only links the controls.
 */
#include "dezudareduvurodo/custsuppaddons/CSuppPrecedenteView.h"

#include "dezudareduvurodo/components/PlanGridColumns.h"
#include "dezudareduvurodo/custsuppaddons/CDCommPlanSuppliers.h"
#include "dezudareduvurodo/custsuppaddons/DBTSuppCommDiscounts.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"

namespace tradepartieshooks {

IMPLEMENT_DYNCREATE(CSuppPrecedenteView, CSlaveFormView)
IMPLEMENT_DYNCREATE(CSuppPrecedenteBodyEdit, CBodyEdit)

void CSuppPrecedenteView::BuildDataControlLinks() {
    auto* document = dynamic_cast<CAbstractFormDoc*>(GetUiDocument());
    auto* client = document ? dynamic_cast<CDCommPlanSuppliers*>(
                                  document->GetClientDoc(RUNTIME_CLASS(CDCommPlanSuppliers)))
                            : nullptr;
    // Leaves the view without links when the client document or its previous-year block is absent.
    if (!client || !client->GetPrecedenteDBT()) return;
    AddLink(IDC_SUPP_PRECEDENTE_BODY, client->GetPrecedenteDBT(),
            RUNTIME_CLASS(CSuppPrecedenteBodyEdit), nullptr, "SuppPrecedente");
    if (CParsedCtrl* button = AddLink(IDC_SUPP_COPY_DISCOUNTS, "CopiaScontistica", nullptr, nullptr,
                                      RUNTIME_CLASS(CPushButton)))
        button->SetWindowText(_TB("Copia Scontistica"));
}

void CSuppPrecedenteBodyEdit::Customize() {
    // Dates and the disabled flag get no column. The copy does not carry them over either: copied
    // lines start on the application date, open-ended and enabled.
    tradeparts::AddPreviousLineColumns(*this, IDC_SUPP_PREV_DESCRIPTION,
                                       IDC_SUPP_PREV_DISCOUNT_TYPE, IDC_SUPP_PREV_DISCOUNT_VALUE,
                                       "UICommPlanSupplier");
}

}  // namespace tradepartieshooks
