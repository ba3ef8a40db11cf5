#pragma once
// The item's net costs of the year (last, next-to-last, average) shown read-only on the
// host's fiscal-data tab; the net opening book-inventory value is kept read-only and not shown.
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

private:
    // The host's fiscal data of the item, from its inventory client document.
    erp::TItemsFiscalData* GetFiscalData() const;

    CAbstractFormDoc* m_pMasterDoc = nullptr;
    DataStr m_LastCostLabel{"Ultimo Costo netto-netto"};
    DataStr m_NextLastCostLabel{"Penultimo Costo netto-netto"};
    DataStr m_AverageCostLabel{"Costo Medio netto-netto"};
};

}  // namespace tradeitemshooks
