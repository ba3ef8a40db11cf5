/*
 * Connects the sale side of an item's empties with the purchase side. It listens to the sale-empty
 * control, reads the flag from the CDAnagraficaVuoti client document of the same item, and looks
 * the item up among the purchase empties. It then posts a command that CDItemsSupplier handles to
 * update its own tabs.
 */
#include "vodezazeduvaz/itemsaddons/CDAnagraficaVuotiAcq.h"

#include "erp/items/DItems.h"
#include "qvserver/dbl/TVuoti.h"
#include "qvserver/itemsaddons/CDAnagraficaVuoti.h"
#include "qvserver/itemsaddons/DBTVuoti.h"
#include "qvserver/itemsaddons/ItemsAddOnsIds.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CCommandMap.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbges/FrameCommand.h"
#include "tbges/RowsetReader.h"
#include "vodezazeduvaz/dbl/RRAnagraficaVuotiAcq.h"

namespace cratesitemshooks {

IMPLEMENT_DYNCREATE(CDAnagraficaVuotiAcq, CClientDoc)

CDAnagraficaVuotiAcq::CDAnagraficaVuotiAcq() {
    BeginMessageMap().Control(EN_VALUE_CHANGED, hubitemshooks::IDC_VUOTI_IS_EMPTY,
                              [this] { OnIsVuotoVenditaChanged(); });
}

bool CDAnagraficaVuotiAcq::OnAttachData() {
    TB_ASSERT(GetMasterDocument(), "CDAnagraficaVuotiAcq::OnAttachData");
    if (GetMasterDocument())
        TB_ASSERT(GetMasterDocument()->IsKindOf((erp::DItems::GetThisClass())),
                  "CDAnagraficaVuotiAcq::OnAttachData");
    // With another kind of master document the pointer stays null and the change handler does
    // nothing.
    m_pServerDoc = dynamic_cast<erp::DItems*>(GetMasterDocument());
    return true;
}

// Only a warning: the item is saved as the user leaves it.
void CDAnagraficaVuotiAcq::OnIsVuotoVenditaChanged() {
    if (!m_pServerDoc) return;
    auto* saleSide = dynamic_cast<hubitemshooks::CDAnagraficaVuoti*>(
        m_pServerDoc->GetClientDoc(RUNTIME_CLASS(hubitemshooks::CDAnagraficaVuoti)));
    if (!saleSide || !saleSide->m_pDBTVuoti) return;
    const hubtables::TVuoti* vuoti = saleSide->m_pDBTVuoti->GetVuoti();
    const erp::TItem* item = m_pServerDoc->GetItem();
    // Only a flag that is now set can clash with a purchase empty, so clearing it skips the
    // search.
    if (vuoti && vuoti->IsEmpty && item) {
        cratestables::RRAnagraficaVuotiAcq purchaseEmpties(m_pServerDoc);
        if (purchaseEmpties.FindRecord(item->Item) == TableReader::FOUND)
            AfxTBMessageBox(_TB(kAlsoPurchaseEmpty), MB_OK);
    }
    // Posted whether the flag was set or cleared, and with or without the warning, because the
    // receiver has to disable its purchase-empty tab in one case and enable it again in the other.
    AfxPostFrameCommand(m_pServerDoc, erp::items_ids::kItemSuppliersNotice);
    m_pServerDoc->UpdateDataView();
}

}  // namespace cratesitemshooks
