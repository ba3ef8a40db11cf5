#pragma once
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class DItems;
class HKLCustSupp;
}  // namespace erp

namespace hubitemshooks {

// The supplier each bar code of the item is bought under, on the host's bar-code grid.
class TB_EXPORT CDItemsPurchaseBarCode : public CClientDoc {
    DECLARE_DYNCREATE(CDItemsPurchaseBarCode)
public:
    bool OnAttachData() override;
    void CustomizeBodyEdit(CBodyEdit* bodyEdit) override;

private:
    erp::DItems* m_pMasterDoc = nullptr;
    erp::HKLCustSupp* m_pSupplier = nullptr;
};

}  // namespace hubitemshooks
