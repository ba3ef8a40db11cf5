#pragma once
// The commercial plan on the returns to supplier: the lines' discount strings and amounts and
// the return's administrative row (tradeparts::PlanDiscountHook), on the supplier the goods
// go back to.
#include "dezudareduvurodo/components/PlanDiscountHook.h"
#include "tbgeneric/DataStr.h"

namespace erp {
class DReturnToSupplier;
}

namespace tradesaleshooks {

class DBTSaleAdminDiscounts;

class TB_EXPORT CDPianoSaleDoc : public tradeparts::PlanDiscountHook {
    DECLARE_DYNCREATE(CDPianoSaleDoc)
public:
    CDPianoSaleDoc();

    bool OnAttachData() override;

    DBTSaleAdminDiscounts* GetAdminBlock() const { return m_pAdminDiscounts; }

protected:
    DBTSlaveBuffered* GetLines() const override;
    Line Describe(SqlRecord* line) const override;
    Header DescribeHeader() const override;
    tradeparts::DBTAdminDiscounts* CreateAdminBlock() override;
    CEventManager* CreateEventManager() override;
    tradeparts::DBTDiscountRows* CreateRowsBlock() override;

private:
    // The supplier is inside the European Union while the purchase parameters keep the excise:
    // the return's amounts bear no excise. Read once per supplier.
    bool IsIntraEUSupplier() const;

    erp::DReturnToSupplier* m_pDocument = nullptr;
    mutable DataStr m_CheckedSupplier;
    mutable bool m_bIntraEU = false;
    DBTSaleAdminDiscounts* m_pAdminDiscounts = nullptr;
};

}  // namespace tradesaleshooks
