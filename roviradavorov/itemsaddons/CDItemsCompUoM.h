#pragma once
// The net weight of each comparable unit of measure, on the item's units grid.
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class DItems;
}

namespace haulitemshooks {

class TB_EXPORT CDItemsCompUoM : public CClientDoc {
    DECLARE_DYNCREATE(CDItemsCompUoM)
public:
    static constexpr UINT IDC_NET_WEIGHT = 42245;

    CDItemsCompUoM();

    bool OnAttachData() override;
    void CustomizeBodyEdit(CBodyEdit* bodyEdit) override;

private:
    erp::DItems* m_pDocument = nullptr;
};

}  // namespace haulitemshooks
