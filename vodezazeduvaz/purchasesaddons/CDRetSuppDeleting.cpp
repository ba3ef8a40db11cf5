#include "vodezazeduvaz/purchasesaddons/CDRetSuppDeleting.h"

#include "erp/sales/BDSalesDocDeleting.h"
#include "qvserver/components/DeleteVuotiChoice.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/AddLinkAndCreateControl.h"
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
    CParsedCtrl* box =
        AddLinkAndCreateControl(*tabDialog, "DeleteVuotiFornitore",
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_MULTILINE | BS_AUTOCHECKBOX,
                                CRect{18, 216, 300, 231}, IDC_DELETE_VUOTI_FORNITORE, nullptr,
                                &m_bDeleteVuoti, RUNTIME_CLASS(CBoolButton));
    if (box) box->SetWindowText("Elimina movimenti vuoti fornitore");
}

// The returns the run deletes without a window read the choice from the purchase parameters.
bool CDRetSuppDeleting::OnBeforeBatchExecute() {
    if (hubparts::StoreDeleteVuotiChoice<cratestables::TUVVodezAzeduvazDefault>(m_pServerDocument,
                                                                                m_bDeleteVuoti))
        return true;
    // The last run's choice would be taken for this one's.
    AfxTBMessageBox(_TB(kStoreFailed), 0x10);
    return false;
}

}  // namespace cratespurchaseshooks
