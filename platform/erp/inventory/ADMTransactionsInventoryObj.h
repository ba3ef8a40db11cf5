#pragma once
#include <string>

#include "tbges/ADMObj.h"

class DBTSlaveBuffered;

namespace erp {

class TInventoryEntries;
class TInventoryEntriesDetail;
class TInventoryReasons;
class TItem;

// The automation interface of the inventory-entries document. Fetching and editing find the
// entry whose id the header record holds; when the reason record holds a code, only an
// entry of that reason.
class ADMTransactionsInventoryObj : public ADMObj {
public:
    static constexpr const char* admADMTransactionsInventoryObj = "ADMTransactionsInventoryObj";

    bool IsADMClass(const std::string& admClass) const override;

    virtual TInventoryEntries* GetHeader() const = 0;
    // A new line at the end of the entry, numbered after the highest.
    virtual TInventoryEntriesDetail* AddLine() = 0;
    virtual TInventoryReasons* GetReasonRecord() const = 0;
    virtual DBTSlaveBuffered* GetLinesDBT() const = 0;

    // The number the next line of the entry takes: the highest of its lines + 1.
    virtual int GetNextLineNo() const = 0;
    // The entry's reason changed: the reason record reads the header's reason (a header
    // without one takes the reason record's code); with `presets` 1 the header also takes what the
    // reason presets for an entry, its storages and specificators. False for a reason that does not
    // exist.
    virtual bool DoReasonChanged(int presets) = 0;
    // The line's item changed, `item` its master record (null: the document reads it): the
    // line takes the item's base unit and is calculated. False for an item that does not exist.
    virtual bool DoItemChanged(const TItem* item, TInventoryEntriesDetail* line, bool = false) = 0;
    // The line's quantity changed: the line is calculated.
    virtual bool DoQuantityChanged(TInventoryEntriesDetail* line, int = 0) = 0;
};

}  // namespace erp
