#include "vodezazeduvaz/purchasesaddons/CDRetSuppDeleting.h"

#include "erp/sales/BDSalesDocDeleting.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"
#include "vodezazeduvaz/dbl/TUVVodezAzeduvazDefault.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"

namespace cratespurchaseshooks {

IMPLEMENT_DYNCREATE(CDRetSuppDeleting, CClientDoc)

CDRetSuppDeleting::CDRetSuppDeleting() {
    SetMsgRoutingMode(ROUTE_AFTER_DOCUMENT);
}

CDRetSuppDeleting::~CDRetSuppDeleting() = default;

bool CDRetSuppDeleting::OnAttachData() {
    m_pBatch = m_pServerDocument;
    return true;
}

// Shown only when the run deletes returns to suppliers.
void CDRetSuppDeleting::OnBuildDataControlLinks(CTabDialog* tabDialog) {
    if (!tabDialog || !EqualNoCase(tabDialog->GetRuntimeClass()->m_lpszClassName,
                                   "CDeleteSaleDocWizard2TabDialog"))
        return;
    const auto* wizard = dynamic_cast<const erp::BDSalesDocDeleting*>(m_pBatch);
    if (!wizard || !wizard->ReturnsToSupplier) return;
    // Named apart from the customers' box the sales library may put on the same page.
    CParsedCtrl* box = tabDialog->AddLink(IDC_DELETE_VUOTI_FORNITORE, "DeleteVuotiFornitore",
                                          nullptr, &m_bDeleteVuoti, RUNTIME_CLASS(CBoolButton));
    if (!box) return;
    box->SetWindowText("Elimina movimenti vuoti fornitore");
    m_DeleteVuotiRect = Rect{18, 216, 300, 231};
}

// The returns the run deletes without a window read the choice from the purchase parameters.
bool CDRetSuppDeleting::OnBeforeBatchExecute() {
    cratestables::TUVVodezAzeduvazDefault parameters(m_pServerDocument);
    parameters.SetAutocommit();
    const TableReader::FindResult found = parameters.FindRecord(false);
    // Without parameters no supplier empties are posted: nothing to keep or delete.
    if (found == TableReader::NOT_FOUND) return true;
    if (found == TableReader::FOUND) {
        parameters.GetRecord()->IsDeleteVuoti = m_bDeleteVuoti;
        if (parameters.UpdateRecord()) return true;
    }
    // The last run's choice would be taken for this one's.
    AfxTBMessageBox(_TB("Impossibile registrare la scelta sui movimenti vuoti fornitore: "
                        "cancellazione annullata"),
                    0x10);
    return false;
}

}  // namespace cratespurchaseshooks
