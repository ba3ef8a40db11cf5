#include "qvserver/salesaddons/CDSalesDocDeleting.h"

#include "erp/sales/BDSalesDocDeleting.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "tbges/CAbstractFormDoc.h"

namespace hubsaleshooks {

IMPLEMENT_DYNCREATE(CDSalesDocDeleting, CClientDoc)

// The documents the run deletes without a window read the choice from the parameters.
CDSalesDocDeleting::CDSalesDocDeleting() : CDDeleteVuotiOption(kStoreFailed) {}

std::optional<CDSalesDocDeleting::Rect> CDSalesDocDeleting::DeleteEmptiesBoxPlace() const {
    const auto* wizard = dynamic_cast<const erp::BDSalesDocDeleting*>(m_pBatch);
    if (!wizard) return std::nullopt;
    // Later groups win: the box goes under the last group that has a type selected.
    std::optional<Rect> place;
    if (wizard->DeliveryNotes || wizard->ReturnsFromCustomer) place = Rect{18, 216, 220, 231};
    if (wizard->SaleInvoices || wizard->AccInvoices || wizard->Receipts || wizard->CreditNotes)
        place = Rect{285, 100, 535, 120};
    if (wizard->ReturnsToSupplier) place = Rect{18, 282, 220, 297};
    return place;
}

void CDSalesDocDeleting::OnBuildDataControlLinks(CTabDialog* tabDialog) {
    if (!IsOptionsPage(tabDialog, "CDeleteSaleDocWizard2TabDialog")) return;
    const std::optional<Rect> place = DeleteEmptiesBoxPlace();
    if (!place) return;
    CParsedCtrl* box = tabDialog->AddLink(IDC_DELETE_VUOTI, "DeleteVuoti", nullptr, &m_bDeleteVuoti,
                                          RUNTIME_CLASS(CBoolButton));
    if (!box) return;
    box->SetWindowText("Elimina movimenti vuoti");
    m_DeleteVuotiRect = place;
}

}  // namespace hubsaleshooks
