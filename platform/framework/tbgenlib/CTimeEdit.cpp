/*
 * Shows only the time part of the control's date, zero-padded: 9:05:07 gives 09:05:07. Other data
 * or none shows as empty text.
 */
#include "tbgenlib/CTimeEdit.h"

#include <cstdio>

#include "tbgeneric/DataDate.h"

IMPLEMENT_DYNCREATE(CTimeEdit, CParsedCtrl)

std::string CTimeEdit::GetWindowText() const {
    const auto* date = dynamic_cast<const DataDate*>(GetCtrlData());
    if (!date || date->IsEmpty()) return {};
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", date->Hour(), date->Minute(),
                  date->Second());
    return text;
}
