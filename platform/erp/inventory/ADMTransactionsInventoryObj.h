#pragma once
#include <string>

#include "tbges/ADMObj.h"

class DBTSlaveBuffered;

namespace erp {

class TInventoryEntries;
class TInventoryEntriesDetail;
class TInventoryReasons;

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
};

}  // namespace erp
