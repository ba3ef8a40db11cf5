#pragma once
// The delivery data of each branch on the customer's branches grid: the turn, the day and the
// part of the day of delivery, and the distance.
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class DCustomers;
}

namespace haultables {
class HKLTurns;
}

namespace haulpartieshooks {

class TB_EXPORT CDBranchTurns : public CClientDoc {
    DECLARE_DYNCREATE(CDBranchTurns)
public:
    CDBranchTurns();

    bool OnAttachData() override;
    void CustomizeBodyEdit(CBodyEdit* bodyEdit) override;
    haultables::HKLTurns* GetHKLTurns() const { return m_pHKLTurns; }

private:
    erp::DCustomers* m_pDocument = nullptr;
    haultables::HKLTurns* m_pHKLTurns = nullptr;
};

}  // namespace haulpartieshooks
