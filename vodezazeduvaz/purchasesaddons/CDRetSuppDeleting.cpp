#include "vodezazeduvaz/purchasesaddons/CDRetSuppDeleting.h"

#include "erp/sales/BDSalesDocDeleting.h"
#include "tbges/CAbstractFormDoc.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"

namespace cratespurchaseshooks {

IMPLEMENT_DYNCREATE(CDRetSuppDeleting, CClientDoc)

// The returns the run deletes without a window read the choice from the purchase parameters.
CDRetSuppDeleting::CDRetSuppDeleting() : CDDeleteVuotiOption(kStoreFailed) {}

CDRetSuppDeleting::~CDRetSuppDeleting() = default;

// Shown only when the run deletes returns to suppliers.
void CDRetSuppDeleting::OnBuildDataControlLinks(CTabDialog* tabDialog) {
    if (!IsOptionsPage(tabDialog, "CDeleteSaleDocWizard2TabDialog")) return;
    const auto* wizard = dynamic_cast<const erp::BDSalesDocDeleting*>(m_pBatch);
    if (!wizard || !wizard->ReturnsToSupplier) return;
    // Named apart from the customers' box the sales library may put on the same page.
    AddDeleteVuotiBox(*tabDialog, "DeleteVuotiFornitore", CRect{18, 216, 300, 231},
                      IDC_DELETE_VUOTI_FORNITORE, "Elimina movimenti vuoti fornitore");
}

}  // namespace cratespurchaseshooks
