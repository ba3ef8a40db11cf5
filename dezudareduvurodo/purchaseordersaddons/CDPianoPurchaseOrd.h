#pragma once
// The commercial plan on the purchase orders: the lines' discount strings and amounts and
// the order's administrative row (tradeparts::PlanDiscountHook), on the order's supplier.
#include "dezudareduvurodo/components/PlanDiscountHook.h"

namespace erp {
class DPurchaseOrder;
}

namespace tradepurchaseordershooks {

class DBTPurchaseOrdAdminDiscounts;

class TB_EXPORT CDPianoPurchaseOrd : public tradeparts::PlanDiscountHook {
    DECLARE_DYNCREATE(CDPianoPurchaseOrd)
public:
    CDPianoPurchaseOrd();

    bool OnAttachData() override;

    DBTPurchaseOrdAdminDiscounts* GetAdminBlock() const { return m_pAdminDiscounts; }

protected:
    DBTSlaveBuffered* GetLines() const override;
    Line Describe(SqlRecord* line) const override;
    Header DescribeHeader() const override;
    tradeparts::DBTAdminDiscounts* CreateAdminBlock() override;
    CEventManager* CreateEventManager() override;
    tradeparts::DBTDiscountRows* CreateRowsBlock() override;

private:
    erp::DPurchaseOrder* m_pDocument = nullptr;
    DBTPurchaseOrdAdminDiscounts* m_pAdminDiscounts = nullptr;
};

}  // namespace tradepurchaseordershooks
