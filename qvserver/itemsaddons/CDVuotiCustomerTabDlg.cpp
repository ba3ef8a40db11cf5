/*
 * Links the controls of the customer's container tab to the fields of the TVuotiCustomer record.
 * The dialog owns no data: it goes from its document to the CDVuotiCustomer client document and
 * takes the record from there.
 */
#include "qvserver/itemsaddons/CDVuotiCustomerTabDlg.h"

#include "qvserver/components/CalicoreFormats.h"
#include "qvserver/dbl/TVuotiCustomer.h"
#include "qvserver/itemsaddons/CDVuotiCustomer.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"

namespace hubitemshooks {

using hubtables::TVuotiCustomer;

IMPLEMENT_DYNCREATE(CDVuotiCustomerTabDlg, CTabDialog)

namespace {
// The template's edit under "Fido": the most containers the customer may hold.
constexpr UINT IDC_CUST_MAX_QTA_EMPTY = 41424;
}  // namespace

void CDVuotiCustomerTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<CAbstractFormDoc*>(GetUiDocument());
    auto* client =
        document
            ? dynamic_cast<CDVuotiCustomer*>(document->GetClientDoc(RUNTIME_CLASS(CDVuotiCustomer)))
            : nullptr;
    TVuotiCustomer* data = client ? client->GetVuotiCustomer() : nullptr;
    // With no client document or no record, no control is linked and the tab stays unbound.
    if (!data) return;
    AddLink(IDC_CUST_IS_DEPOSIT, "QV_EmptyCustomer_IsDeposit", data, &data->IsDeposit,
            RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_CUST_IS_ONE_WAY, "QV_EmptyCustomer_IsOneWay", data, &data->IsOneWay,
            RUNTIME_CLASS(CBoolButton));
    // Both amounts on this tab use the same named deposit format, so they are shown alike; a
    // change to that format affects the two together.
    hubparts::AttachNamedFormat(AddLink(IDC_CUST_DEPOSIT_VALUE, "QV_EmptyCustomer_DepositValue",
                                        data, &data->DepositValue, RUNTIME_CLASS(CMoneyEdit)),
                                hubparts::szCalicoreDepositFmt);
    hubparts::AttachNamedFormat(
        AddLink(IDC_CUST_MARKET_LIST_VALUE, "QV_EmptyCustomer_MarketListValue", data,
                &data->MarketListValue, RUNTIME_CLASS(CMoneyEdit)),
        hubparts::szCalicoreDepositFmt);
    // CDVuotiCustomer maps this control's id to OnActiveInfoChanged, so a change here makes the
    // client document run LockCustomerData on the record.
    AddLink(IDC_CUST_IS_ACTIVE_INFO, "QV_EmptyCustomer_IsActiveInfo", data, &data->IsActiveInfo,
            RUNTIME_CLASS(CBoolButton));
    // The quantity has no handler in the client document; it is simply written to the record.
    AddLink(IDC_CUST_MAX_QTA_EMPTY, "QV_EmptyCustomer_MaxQtaEmpty", data, &data->MaxQtaEmpty,
            RUNTIME_CLASS(CQuantityEdit));
}

}  // namespace hubitemshooks
