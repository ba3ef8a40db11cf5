#pragma once
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class DItems;
}

namespace hubitemshooks {

// "Con Accisa" on the item's price lists, while the module manages excise duties.
class TB_EXPORT CDItemsPriceLists : public CClientDoc {
    DECLARE_DYNCREATE(CDItemsPriceLists)
public:
    bool OnAttachData() override;
    void CustomizeBodyEdit(CBodyEdit* bodyEdit) override;

private:
    erp::DItems* m_pMasterDoc = nullptr;
};

}  // namespace hubitemshooks
