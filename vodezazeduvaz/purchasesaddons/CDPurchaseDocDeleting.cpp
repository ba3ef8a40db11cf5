#include "vodezazeduvaz/purchasesaddons/CDPurchaseDocDeleting.h"

#include "erp/purchases/BDPurchasesDocDeleting.h"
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

IMPLEMENT_DYNCREATE(CDPurchaseDocDeleting, CClientDoc)

CDPurchaseDocDeleting::CDPurchaseDocDeleting() {
    SetMsgRoutingMode(ROUTE_AFTER_DOCUMENT);
}

CDPurchaseDocDeleting::~CDPurchaseDocDeleting() = default;

bool CDPurchaseDocDeleting::OnAttachData() {
    m_pBatch = m_pServerDocument;
    return true;
}

std::optional<CRect> CDPurchaseDocDeleting::DeleteVuotiPlace() const {
    const auto* wizard = dynamic_cast<const erp::BDPurchasesDocDeleting*>(m_pBatch);
    if (!wizard) return std::nullopt;
    // Invoices and credit notes win over bills of lading.
    if (wizard->PurchaseInvoices || wizard->CreditNotes) return CRect{18, 182, 220, 197};
    if (wizard->BillsOfLading) return CRect{18, 216, 220, 231};
    return std::nullopt;
}

void CDPurchaseDocDeleting::OnBuildDataControlLinks(CTabDialog* tabDialog) {
    if (!tabDialog || !EqualNoCase(tabDialog->GetRuntimeClass()->m_lpszClassName,
                                   "CDeletePurchaseDocWizard2TabDialog"))
        return;
    const std::optional<CRect> place = DeleteVuotiPlace();
    if (!place) return;
    CParsedCtrl* box = AddLinkAndCreateControl(
        *tabDialog, "DeleteVuoti",
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_MULTILINE | BS_AUTOCHECKBOX, *place,
        IDC_DELETE_VUOTI_ACQUISTI, nullptr, &m_bDeleteVuoti, RUNTIME_CLASS(CBoolButton));
    if (box) box->SetWindowText("Elimina movimenti vuoti");
}

// The documents the run deletes without a window read the choice from the purchase parameters.
bool CDPurchaseDocDeleting::OnBeforeBatchExecute() {
    if (hubparts::StoreDeleteVuotiChoice<cratestables::TUVVodezAzeduvazDefault>(m_pServerDocument,
                                                                                m_bDeleteVuoti))
        return true;
    // The last run's choice would be taken for this one's.
    AfxTBMessageBox(_TB(kStoreFailed), 0x10);
    return false;
}

}  // namespace cratespurchaseshooks
