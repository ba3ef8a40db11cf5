#pragma once
#include <memory>

#include "erp/inventory/StockYears.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "erp/inventory/TInventoryReasons.h"

class CBaseDocument;

namespace erp {

class ConversionsUoM;
class TRItemsStorageQty;
class TUItemsStorageQty;
class YearOpening;

// Moves the item-storage quantities of inventory entry lines. Each phase of an entry that has
// a storage moves the row of its storage and specificator ("-" for none) in the fiscal year
// and period of the entry's posting date: the reason's received action (selector 91 or 94)
// moves the delivered quantity, its issued action (92 or 95) the returned quantity, by the
// line's quantity in the item's base unit. The
// periods after it, up to the year's last, carry the change of the balance (inventory +
// delivered - returned) in their inventory and opening quantities, so each period's row
// holds the balance reached and the quantity it opened with; the years after it open with the
// balance its year closes with (StockYears), so a posting in a year already followed by
// another carries its change into that one too, and the openings of the years after a closed
// one follow (YearOpening). Writes join the document's transaction.
class InventoryStockPosting {
public:
    explicit InventoryStockPosting(CBaseDocument* document);
    ~InventoryStockPosting();
    InventoryStockPosting(const InventoryStockPosting&) = delete;
    InventoryStockPosting& operator=(const InventoryStockPosting&) = delete;

    // Moves the line as the reason's actions say, phase 1 then phase 2, and records on the
    // line what it moved. Throws std::runtime_error for a line in a unit of measure that
    // cannot be converted to its item's base unit.
    void Post(const TInventoryEntries& entry, const TInventoryReasons& reason,
              TInventoryEntriesDetail& line);
    // Takes back what the line recorded, for the entry as it was stored.
    void Unpost(const TInventoryEntries& entry, const TInventoryEntriesDetail& line);

private:
    struct StockKey {
        DataInt year;
        DataInt period;
        DataStr item;
        DataStr storage;
        DataEnum specificatorType;
        DataStr specificator;
    };

    // False when the phase has no storage or the entry no fiscal period.
    static bool KeyOf(const TInventoryEntries& entry, int phase, const DataStr& item,
                      StockKey& key);
    // The balance of the key's period: its row's, or the one an earlier period carries in.
    double Balance(const StockKey& key);
    double CarryIn(const StockKey& key);
    void Move(const StockKey& key, bool delivered, double quantity);
    // Carries a change of the balance through the periods of a later year; answers the
    // balance its last period closes with.
    double CarryForward(const TItemsStorageQty& key, const StockYears::LaterYear& later,
                        double balanceChange, double carried);
    static TItemsStorageQty BalanceKey(const StockKey& key);
    // Writes the updater's current row by the stock rows' one rule (TUItemsStorageQty::Store).
    void Store();
    // The line's quantity in its item's base unit; as it is without a unit on either side.
    double BaseQuantity(const TInventoryEntriesDetail& line);

    std::unique_ptr<ConversionsUoM> m_pConversions;
    std::unique_ptr<TRItemsStorageQty> m_pReader;
    std::unique_ptr<TUItemsStorageQty> m_pUpdater;
    std::unique_ptr<StockYears> m_pYears;
    std::unique_ptr<YearOpening> m_pOpening;
};

}  // namespace erp
