#include "vodezazeduvaz/purchasesaddons/CDPurchaseDocDeleting.h"

#include "erp/purchases/BDPurchasesDocDeleting.h"
#include "tbges/CAbstractFormDoc.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"

namespace cratespurchaseshooks {

IMPLEMENT_DYNCREATE(CDPurchaseDocDeleting, CClientDoc)

// The documents the run deletes without a window read the choice from the purchase parameters.
CDPurchaseDocDeleting::CDPurchaseDocDeleting() : CDDeleteVuotiOption(kStoreFailed) {}

CDPurchaseDocDeleting::~CDPurchaseDocDeleting() = default;

std::optional<CRect> CDPurchaseDocDeleting::DeleteVuotiPlace() const {
    const auto* wizard = dynamic_cast<const erp::BDPurchasesDocDeleting*>(m_pBatch);
    if (!wizard) return std::nullopt;
    // Invoices and credit notes win over bills of lading.
    if (wizard->PurchaseInvoices || wizard->CreditNotes) return CRect{18, 182, 220, 197};
    if (wizard->BillsOfLading) return CRect{18, 216, 220, 231};
    return std::nullopt;
}

void CDPurchaseDocDeleting::OnBuildDataControlLinks(CTabDialog* tabDialog) {
    if (!IsOptionsPage(tabDialog, "CDeletePurchaseDocWizard2TabDialog")) return;
    const std::optional<CRect> place = DeleteVuotiPlace();
    if (!place) return;
    AddDeleteVuotiBox(*tabDialog, "DeleteVuoti", *place, IDC_DELETE_VUOTI_ACQUISTI,
                      "Elimina movimenti vuoti");
}

}  // namespace cratespurchaseshooks
