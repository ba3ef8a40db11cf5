#pragma once
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class DItems;
}
namespace hubtables {
class HKLItemPallets;
class HKLVuoti;
}  // namespace hubtables

namespace hubitemshooks {

// The container and pallet data of the item's units of measure, and the unit its pallets
// are issued in.
class TB_EXPORT CDUoMDerivate : public CClientDoc {
    DECLARE_DYNCREATE(CDUoMDerivate)
public:
    CDUoMDerivate();

    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    void CustomizeBodyEdit(CBodyEdit* bodyEdit) override;
    void OnBuildDataControlLinks(CTabDialog* tabDialog) override;
    using CClientDoc::OnBuildDataControlLinks;

    void OnVuotoChanged();
    // Warns of units that name a container while the item has no packs unit.
    bool OnOkTransaction() override;

private:
    erp::DItems* m_pMasterDoc = nullptr;
    hubtables::HKLVuoti* m_pHKLVuoti = nullptr;
    hubtables::HKLItemPallets* m_pHKLItemPallets = nullptr;
    DataStr m_PalletIssueCaption;
};

}  // namespace hubitemshooks
