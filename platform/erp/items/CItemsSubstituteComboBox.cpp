/*
 * Builds the combo's list by running its lookup on the code the control holds.
 */
#include "erp/items/CItemsSubstituteComboBox.h"

#include "tbges/HotKeyLink.h"
#include "tboledb/SqlRecord.h"

namespace erp {

IMPLEMENT_DYNCREATE(CItemsSubstituteComboBox, CParsedCtrl)

std::vector<std::string> CItemsSubstituteComboBox::GetListItems() const {
    std::vector<std::string> codes;
    auto* lookup = dynamic_cast<HotKeyLink*>(GetHotLink());
    if (!lookup || !GetCtrlData()) return codes;
    for (const auto& record : lookup->Search(GetCtrlData(), HotKeyLink::UPPER_BUTTON)) {
        // The position of the lookup's key field in its attached record tells which field to read
        // from each record found.
        const int index = lookup->GetAttachedRecord()->GetIndexFromDataObj(lookup->GetDataObj());
        // Records without that position are skipped.
        if (index >= 0 && index < record->GetSize())
            codes.push_back(record->GetAt(index).obj->FormatData());
    }
    return codes;
}

}  // namespace erp
