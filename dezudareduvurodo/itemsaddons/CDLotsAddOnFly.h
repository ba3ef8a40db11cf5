#pragma once
// The lot's net and net-net cost on the host's quick lot entry.
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class DLotsAddOnFly;
}

namespace tradeitemshooks {

class TB_EXPORT CDLotsAddOnFly : public CClientDoc {
    DECLARE_DYNCREATE(CDLotsAddOnFly)
public:
    CDLotsAddOnFly() { SetMsgRoutingMode(ROUTE_AFTER_DOCUMENT); }
    bool OnAttachData() override;
    void OnBuildDataControlLinks(CAbstractFormView* view) override;

private:
    erp::DLotsAddOnFly* m_pMasterDoc = nullptr;
    DataStr m_CostNetLabel;
    DataStr m_CostNetNetLabel;
};

}  // namespace tradeitemshooks
