#pragma once
#include <string>

#include "tbges/ADMObj.h"

namespace erp {

class TJournalEntries;
class TJournalEntriesTax;

// The automation interface of the journal entries of taxed documents. Fetching and editing
// find the entry whose id the header holds.
class ADMJournalEntriesTaxObj : public ADMObj {
public:
    static constexpr const char* admADMJournalEntriesTaxObj = "ADMJournalEntriesTaxObj";

    bool IsADMClass(const std::string& admClass) const override;

    virtual TJournalEntries* GetHeader() const = 0;
    virtual int GetLineCount() const = 0;
    // Null out of range.
    virtual TJournalEntriesTax* GetLine(int row) const = 0;
    // A new line at the end, numbered after the highest.
    virtual TJournalEntriesTax* AddLine() = 0;
    virtual void RemoveLines() = 0;
};

}  // namespace erp
