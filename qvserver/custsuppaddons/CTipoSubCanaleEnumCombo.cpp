/*
 * Filters the sub-channel combo by the channel held in the customer record. Only the channel is
 * consulted, not the macro channel, and it is read afresh at each call.
 */
#include "qvserver/custsuppaddons/CTipoSubCanaleEnumCombo.h"

#include "qvserver/custsuppaddons/SalesChannelTree.h"
#include "qvserver/dbl/TCustomerInfo.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/ReleaseAssert.h"

namespace hubpartieshooks {

// Creatable from its runtime class alone, as AddLink needs; the record follows through
// SetCustomerInfo.
IMPLEMENT_DYNCREATE(CTipoSubCanaleEnumCombo, CEnumCombo)

bool CTipoSubCanaleEnumCombo::IsValidItemListBox(const DataObj& item) {
    const auto* value = dynamic_cast<const DataEnum*>(&item);
    if (!value) {
        TB_ASSERT(0, "CTipoSubCanaleEnumCombo::IsValidItemListBox");
        return false;
    }
    if (!m_pCustomerInfo) return false;
    const auto range = SalesChannelTree::SubChannelsOf(m_pCustomerInfo->Canale.GetItemValue());
    // Channel 3 owns sub-channels 22 to 25, so 22 passes and 21 does not; channel 8 owns no range
    // and lets all of them pass.
    return !range || range->Holds(value->GetItemValue());
}

}  // namespace hubpartieshooks
