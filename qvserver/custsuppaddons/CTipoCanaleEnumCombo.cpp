/*
 * Filters the channel combo by the macro channel held in the customer record. The record is read
 * at each call, so a changed macro channel counts the next time the items are filtered.
 */
#include "qvserver/custsuppaddons/CTipoCanaleEnumCombo.h"

#include "qvserver/custsuppaddons/SalesChannelTree.h"
#include "qvserver/dbl/TCustomerInfo.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/ReleaseAssert.h"

namespace hubpartieshooks {

// AddLink is given only the runtime class, so the combo must be creatable without arguments.
IMPLEMENT_DYNCREATE(CTipoCanaleEnumCombo, CEnumCombo)

bool CTipoCanaleEnumCombo::IsValidItemListBox(const DataObj& item) {
    const auto* value = dynamic_cast<const DataEnum*>(&item);
    if (!value) {
        TB_ASSERT(0, "CTipoCanaleEnumCombo::IsValidItemListBox");
        return false;
    }
    if (!m_pCustomerInfo) return false;
    const auto range = SalesChannelTree::ChannelsOf(m_pCustomerInfo->MacroCanale.GetItemValue());
    // Macro channel 1 owns channels 3 to 7, so 3 passes and 2 does not; macro channel 2 owns no
    // range, so every channel passes.
    return !range || range->Holds(value->GetItemValue());
}

}  // namespace hubpartieshooks
