#pragma once
// A sale order that cargo plans carry keeps them in step with it: inside the order's save,
// every plan line that carries one of its lines (named by the line's sub-id, whatever position
// the order now gives it) takes the line as saved (a re-itemised line weighs its new item), a
// plan line whose order line carries goods no more goes, a goods line added to an order loaded
// whole joins its plan, and each plan touched takes the totals of its lines. The plans change
// with the order, or neither is stored. A line a plan carries is not taken away from the order:
// the save is refused, naming the plan (its kind's declared use).
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class DSalesOrder;
class TSaleOrdDetails;
}  // namespace erp

namespace haulsaleordershooks {

class TB_EXPORT CDSaleOrdCargoPlans : public CClientDoc {
    DECLARE_DYNCREATE(CDSaleOrdCargoPlans)
public:
    CDSaleOrdCargoPlans();

    bool OnAttachData() override;
    // A new order is on no plan yet.
    bool OnExtraEditTransaction() override;
    bool ExtraStepsInSave() const override { return true; }
    bool ExtraStepFailureFailsSave() const override { return true; }

private:
    static bool IsGoods(const erp::TSaleOrdDetails& line);

    erp::DSalesOrder* m_pDocument = nullptr;
};

}  // namespace haulsaleordershooks
