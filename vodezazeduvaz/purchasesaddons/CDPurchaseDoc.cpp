#include "vodezazeduvaz/purchasesaddons/CDPurchaseDoc.h"

#include "erp/purchases/DBTPurchaseDocDetail.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/CEventManager.h"
#include "vodezazeduvaz/dbl/TPurchaseDocDetailAddOn.h"

namespace cratespurchaseshooks {

IMPLEMENT_DYNCREATE(CDPurchaseDoc, CClientDoc)

namespace {

// "OnCalculateCustomAccisa" fired on a purchase line: its values are taken again.
class CAccisaEventMng : public CEventManager {
public:
    explicit CAccisaEventMng(CDPurchaseDoc* client) : m_pClient(client) {}
    void AddFunctionPointers() override {
        CEventManager::AddFunctionPointers();
        MappedFunction("OnCalculateCustomAccisa", "CAccisaEventMng", [this](SqlRecord* record) {
            m_pClient->DoUnitValue(dynamic_cast<erp::TPurchaseDocDetail*>(record));
        });
    }

private:
    CDPurchaseDoc* m_pClient;
};

}  // namespace

CDPurchaseDoc::CDPurchaseDoc() {
    BeginMessageMap().Control(EN_VALUE_CHANGED, erp::purchases_ids::IDC_PD_UNIT_VALUE, [this] {
        if (m_pDocument && m_pDocument->GetLinesDBT())
            DoUnitValue(dynamic_cast<erp::TPurchaseDocDetail*>(
                m_pDocument->GetLinesDBT()->GetCurrentRow()));
    });
}

bool CDPurchaseDoc::OnAttachData() {
    m_pDocument = dynamic_cast<erp::DPurchaseDoc*>(GetServerDoc());
    Attach(new CAccisaEventMng(this));
    return true;
}

void CDPurchaseDoc::DoUnitValue(erp::TPurchaseDocDetail* line) {
    auto* values = AddOnFieldsOf<cratestables::TPurchaseDocDetailAddOn>(line);
    if (!values || !m_pDocument) return;
    values->NetGoods = line->UnitValue;
    m_pDocument->FireAction("OnCalculateCustomNetGoods", line);
}

}  // namespace cratespurchaseshooks
