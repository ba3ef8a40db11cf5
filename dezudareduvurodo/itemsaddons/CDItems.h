#pragma once
// The item's net costs (last, next-to-last, average) shown read-only on the host's fiscal-data
// tab as they stand in the current month: those of its latest month row up to it, so a month
// the item was not bought in shows the costs before it. The net opening book-inventory value is
// kept read-only and not shown. A month row the tab makes takes the year's opening and the
// costs of the row before it, and every later row follows it.
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace tradetables {
class TItemsFiscalDataAddOn;
}
namespace erp {
class TItemsFiscalData;
}

namespace tradeitemshooks {

class TB_EXPORT CDItems : public CClientDoc {
    DECLARE_DYNCREATE(CDItems)
public:
    bool OnAttachData() override;
    void OnDisableControlsAlways() override;
    void OnBuildDataControlLinks(CTabDialog* tabDialog) override;
    bool OnPrepareAuxData() override;
    bool OnExtraNewTransaction() override { return FollowTheMonthRow(); }
    bool OnExtraEditTransaction() override { return FollowTheMonthRow(); }
    // The month rows follow the tab's row in the item's save, or not at all.
    bool ExtraStepsInSave() const override { return true; }

private:
    // The host's fiscal data of the item, from its inventory client document.
    erp::TItemsFiscalData* GetFiscalData() const;
    bool FollowTheMonthRow();

    DataMon m_LastCostNet;
    DataMon m_NextLastCostNet;
    DataMon m_AverageCostNet;

    CAbstractFormDoc* m_pMasterDoc = nullptr;
    DataStr m_LastCostLabel{"Ultimo Costo netto-netto"};
    DataStr m_NextLastCostLabel{"Penultimo Costo netto-netto"};
    DataStr m_AverageCostLabel{"Costo Medio netto-netto"};
};

}  // namespace tradeitemshooks
