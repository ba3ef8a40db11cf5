#pragma once
// The lot's net and net-net cost as two more columns of the host's lots grid.
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class DLots;
}

namespace tradeitemshooks {

class TB_EXPORT CDLots : public CClientDoc {
    DECLARE_DYNCREATE(CDLots)
public:
    CDLots() { SetMsgRoutingMode(ROUTE_AFTER_DOCUMENT); }
    bool OnAttachData() override;
    void CustomizeBodyEdit(CBodyEdit* bodyEdit) override;

private:
    erp::DLots* m_pMasterDoc = nullptr;
};

}  // namespace tradeitemshooks
