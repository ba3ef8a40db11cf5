/*
 * Compares a document's rows as read with its rows as they stand, to decide whether it may be
 * saved or deleted. SaveRefusal goes both ways: first from the numbered old rows to the current
 * ones, then from the numbered current rows back to the old ones. The callbacks in Rows supply the
 * number, the item and the comparison, and an empty text means no objection.
 */
#include "vodezazeduvaz/dbl/SentRegisterLines.h"

#include "tbgeneric/StrUtil.h"
#include "tbges/DBTSlaveBuffered.h"
#include "tboledb/SqlRecord.h"

namespace cratestables {

std::string SentRegisterLines::Named(const char* text, int index, const Rows& document,
                                     const SqlRecord& row, const DataLng& number) {
    return cwsprintf(text, index + 1, document.item(row).c_str(), number.FormatData().c_str());
}

// A number is the register's when a row read with it still stands as read.
bool SentRegisterLines::IsNumberGiven(const Rows& document, const SqlRecord& row,
                                      const DataLng& number) {
    for (int i = 0; i < document.rows->GetOldSize(); ++i)
        if (const SqlRecord* read = document.rows->GetOldRow(i);
            read && document.number(*read) == number && document.holds(row, *read))
            return true;
    return false;
}

std::string SentRegisterLines::SaveRefusal(const Rows& document) {
    if (!document.rows) return {};
    for (int i = 0; i < document.rows->GetOldSize(); ++i) {
        const SqlRecord* read = document.rows->GetOldRow(i);
        const DataLng number = read ? document.number(*read) : DataLng();
        // Also the way out for a null old row, which got a default number; the code below
        // dereferences read.
        if (number.IsEmpty()) continue;
        bool shown = false;
        for (int j = 0; j < document.rows->GetSize() && !shown; ++j)
            if (const SqlRecord* row = document.rows->GetRow(j))
                shown = document.holds(*row, *read);
        // A changed header refuses the save at the first numbered row, even if that row itself
        // still holds. The line named is its position as read.
        if (!shown || !document.headerKept) return Named(kLineChanged, i, document, *read, number);
    }
    // Catches what the first pass cannot: an added row, or an altered copy, carrying a number.
    // Here the line named is its current position.
    for (int j = 0; j < document.rows->GetSize(); ++j) {
        const SqlRecord* row = document.rows->GetRow(j);
        const DataLng number = row ? document.number(*row) : DataLng();
        if (!number.IsEmpty() && !IsNumberGiven(document, *row, number))
            return Named(kNumberNotGiven, j, document, *row, number);
    }
    return {};
}

std::string SentRegisterLines::DeleteRefusal(const Rows& document) {
    if (!document.rows) return {};
    // Old rows are searched, so a numbered line already removed on screen still blocks the
    // deletion.
    for (int i = 0; i < document.rows->GetOldSize(); ++i)
        if (const SqlRecord* read = document.rows->GetOldRow(i))
            if (const DataLng number = document.number(*read); !number.IsEmpty())
                return Named(kLineDeleted, i, document, *read, number);
    return {};
}

}  // namespace cratestables
