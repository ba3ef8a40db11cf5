#pragma once
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class DItems;
}
namespace cratestables {
class HKLItemPalletsAcq;
}

namespace cratesitemshooks {

// The unit pallets of the item are received in, on the host's units-of-measure tab, while
// the purchase side manages pallets.
class TB_EXPORT CDPurchaseUoMDerivate : public CClientDoc {
    DECLARE_DYNCREATE(CDPurchaseUoMDerivate)
public:
    CDPurchaseUoMDerivate();

    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    void OnBuildDataControlLinks(CTabDialog* tabDialog) override;
    using CClientDoc::OnBuildDataControlLinks;

    cratestables::HKLItemPalletsAcq* GetPalletsLookup() const { return m_pPallets; }

private:
    erp::DItems* m_pServerDoc = nullptr;
    cratestables::HKLItemPalletsAcq* m_pPallets = nullptr;
    DataStr m_PalletReceiptCaption;
};

}  // namespace cratesitemshooks
