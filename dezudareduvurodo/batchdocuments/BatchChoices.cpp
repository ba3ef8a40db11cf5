/*
 * Settles a radio group after one of its flags has changed, and shows a document's messages when
 * it has a window.
 */
#include "dezudareduvurodo/batchdocuments/BatchChoices.h"

#include "tbges/CBaseDocument.h"
#include "tbges/CDiagnostic.h"

namespace tradebatches {

void ChooseRadio(DataBool& chosen, std::initializer_list<DataBool*> group) {
    if (chosen) {
        for (DataBool* other : group)
            if (other != &chosen) *other = false;
        return;
    }
    // One still on is enough; the group must not be empty.
    for (DataBool* other : group)
        if (*other) return;
    **group.begin() = true;
}

void ShowMessagesOf(CBaseDocument& document) {
    if (!document.IsInUnattendedMode()) document.GetMessages()->Show(false);
}

}  // namespace tradebatches
