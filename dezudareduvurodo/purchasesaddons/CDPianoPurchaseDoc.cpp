#include "dezudareduvurodo/purchasesaddons/CDPianoPurchaseDoc.h"

#include <cmath>

#include "dezudareduvurodo/components/DiscountString.h"
#include "dezudareduvurodo/dbl/TPianoDefault.h"
#include "dezudareduvurodo/dbl/TPianoPurchaseDocDetailAddOn.h"
#include "dezudareduvurodo/dbl/TRPianoDefault.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "tbges/CEventManager.h"
#include "vodezazeduvaz/dbl/TPurchaseDocDetailAddOn.h"

namespace tradepurchaseshooks {

IMPLEMENT_DYNCREATE(CDPianoPurchaseDoc, CClientDoc)

namespace {

class CNetPriceEventMng : public CEventManager {
public:
    explicit CNetPriceEventMng(CDPianoPurchaseDoc* client) : m_pClient(client) {}
    void AddFunctionPointers() override {
        CEventManager::AddFunctionPointers();
        MappedFunction("OnCalculateCustomNetGoods", "CNetPriceEventMng", [this](SqlRecord* record) {
            m_pClient->OnCalculateCustomNetGoods(dynamic_cast<erp::TPurchaseDocDetail*>(record));
        });
    }

private:
    CDPianoPurchaseDoc* m_pClient;
};

}  // namespace

bool CDPianoPurchaseDoc::OnAttachData() {
    m_pDocument = dynamic_cast<erp::DPurchaseDoc*>(GetServerDoc());
    tradetables::TRPianoDefault parameters(m_pDocument);
    parameters.FindRecord();
    m_InvoiceCascade = parameters.GetRecord()->InvoiceScalare;
    m_AdminCascade = parameters.GetRecord()->AdminScalare;
    m_CommCascade = parameters.GetRecord()->CommScalare;
    Attach(new CNetPriceEventMng(this));
    return true;
}

void CDPianoPurchaseDoc::OnCalculateCustomNetGoods(erp::TPurchaseDocDetail* line) {
    auto* plan = AddOnFieldsOf<tradetables::TPianoPurchaseDocDetailAddOn>(line);
    auto* values = AddOnFieldsOf<cratestables::TPurchaseDocDetailAddOn>(line);
    if (!plan || !values) return;
    using tradeparts::DiscountString;
    double net = values->NetGoods;
    plan->InvoiceDiscountAmount =
        DiscountString::AmountOff(plan->InvoiceDiscount.GetString(), net, m_InvoiceCascade);
    net -= plan->InvoiceDiscountAmount;
    plan->AdminDiscountAmount =
        DiscountString::AmountOff(plan->AdminDiscount.GetString(), net, m_AdminCascade);
    net -= plan->AdminDiscountAmount;
    plan->CommDiscountAmount =
        DiscountString::AmountOff(plan->CommercialDiscount.GetString(), net, m_CommCascade);
    values->NetGoods = net;
    values->PurchasePrice = net;
    const double quantity = line->Qty.IsEmpty() ? 1.0 : line->Qty.GetValue();
    line->LineAmount = std::round(net * quantity * 100.0) / 100.0;
}

}  // namespace tradepurchaseshooks
