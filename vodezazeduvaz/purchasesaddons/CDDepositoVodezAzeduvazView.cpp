/*
 * Hosts the deposit tabs in a slave window and keeps the client document's pointer to that window
 * up to date. The view registers itself at its first update and withdraws when destroyed, which is
 * how the open command knows whether to activate a window or create one.
 */
#include "vodezazeduvaz/purchasesaddons/CDDepositoVodezAzeduvazView.h"

#include "tbges/CAbstractFormDoc.h"
#include "vodezazeduvaz/purchasesaddons/CDDepositoVodezAzeduvaz.h"
#include "vodezazeduvaz/purchasesaddons/CDDepositoVodezAzeduvazTabber.h"
#include "vodezazeduvaz/purchasesaddons/DepositoVodezAzeduvazIds.h"

namespace cratespurchaseshooks {

IMPLEMENT_DYNCREATE(CDDepositoVodezAzeduvazView, CSlaveFormView)

CDDepositoVodezAzeduvazView::CDDepositoVodezAzeduvazView()
    : CSlaveFormView("DepositoVodezAzeduvaz", IDD_DEPOSITO_VODEZAZEDUVAZ_VIEW) {}

// The client document lives as long as its document, whose windows close first.
CDDepositoVodezAzeduvazView::~CDDepositoVodezAzeduvazView() {
    // Only this view's own registration is cleared, so a window closing late cannot wipe out the
    // pointer to a newer one.
    if (m_pClientDoc && m_pClientDoc->GetCurrView() == this) m_pClientDoc->ResetCurrView();
}

void CDDepositoVodezAzeduvazView::OnInitialUpdate() {
    CSlaveFormView::OnInitialUpdate();
    const auto* document = dynamic_cast<CAbstractFormDoc*>(GetUiDocument());
    m_pClientDoc = document ? dynamic_cast<CDDepositoVodezAzeduvaz*>(
                                  document->GetClientDoc(RUNTIME_CLASS(CDDepositoVodezAzeduvaz)))
                            : nullptr;
    if (m_pClientDoc) m_pClientDoc->SetCurrView(this);
}

void CDDepositoVodezAzeduvazView::BuildDataControlLinks() {
    AddTabManager(IDC_DEPOSITO_VODEZAZEDUVAZ_TABBER, RUNTIME_CLASS(CDDepositoVodezAzeduvazTabber),
                  "DepositoVodezAzeduvaz");
}

}  // namespace cratespurchaseshooks
