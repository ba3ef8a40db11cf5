#pragma once
// The commercial plan on the bills of lading, purchase invoices and credit notes: the lines'
// discount strings and amounts and the document's administrative row (tradeparts::
// PlanDiscountHook), and the net costs the purchase brings: those of the inventory lots of a
// bill of lading, saved with it, and the item's last and average net cost in its fiscal data
// and for the supplier, after every save.
#include <functional>

#include "dezudareduvurodo/components/PlanDiscountHook.h"
#include "tbgeneric/DataMon.h"

namespace cratestables {
class TPurchaseDocDetailAddOn;
}
namespace erp {
class DPurchaseDoc;
class TItemsFiscalData;
class TUItemsFiscalData;
class TPurchaseDocDetail;
}  // namespace erp

namespace tradepurchaseshooks {

class DBTPurchaseAdminDiscounts;
class FormerPurchaseCosts;

class TB_EXPORT CDPianoPurchaseDoc : public tradeparts::PlanDiscountHook {
    DECLARE_DYNCREATE(CDPianoPurchaseDoc)
public:
    CDPianoPurchaseDoc();

    bool OnAttachData() override;
    bool OnOkTransaction() override;
    bool OnExtraNewTransaction() override;
    bool OnExtraEditTransaction() override;
    bool OnExtraDeleteTransaction() override;
    // The net costs are stored with the document, or not at all.
    bool ExtraStepsInSave() const override { return true; }

    // The fiscal-data, item-supplier and lot net costs of the saved document's lines, and of
    // every later month of their items; false, with the reason among the document's messages,
    // when they could not be written.
    bool UpdateFiscalAddOn(bool newDocument);
    // The costs of what a deleted or edited document no longer holds, from the documents that
    // remain; false, with the reason among the document's messages, when they could not be
    // written.
    bool UpdateCostsLeft(bool deleted);
    // The cost of one base unit of a line in a unit of `baseUnits` base units, net of every
    // discount, with the charges; never below 0.
    static DataMon CalculateNet(const cratestables::TPurchaseDocDetailAddOn* values,
                                const DataMon& commercialDiscount, double baseUnits = 1.0);
    // The item's average net cost of a base unit over the opening and the bills of lading of
    // the row's fiscal year up to its month's end.
    DataMon CalulateAverageCostNet(erp::TItemsFiscalData* row);

    DBTPurchaseAdminDiscounts* GetAdminBlock() const { return m_pAdminDiscounts; }

protected:
    DBTSlaveBuffered* GetLines() const override;
    Line Describe(SqlRecord* line) const override;
    Header DescribeHeader() const override;
    tradeparts::DBTAdminDiscounts* CreateAdminBlock() override;
    CEventManager* CreateEventManager() override;
    tradeparts::DBTDiscountRows* CreateRowsBlock() override;

private:
    // `write` in a savepoint of the save: all of it, or nothing and the reason.
    bool WriteCosts(const std::function<void()>& write);
    erp::DPurchaseDoc* m_pDocument = nullptr;
    DBTPurchaseAdminDiscounts* m_pAdminDiscounts = nullptr;
};

}  // namespace tradepurchaseshooks
