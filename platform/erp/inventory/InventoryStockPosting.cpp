/*
 * Turns an entry line into signed moves of stock rows and can replay them backwards. Post finds
 * the key and quantity of each of the reason's actions, Move applies it to the posting period and
 * passes the new balance on through the year, and CarryForward does the same for later years.
 * Unpost feeds the recorded quantities to Move with their signs turned. The updater's current row
 * is shared state: finding a row, changing it and calling Store must follow one another with no
 * other search between.
 */
#include "erp/inventory/InventoryStockPosting.h"

#include <optional>
#include <stdexcept>

#include "erp/inventory/StockYears.h"
#include "erp/inventory/TRItemsStorageQty.h"
#include "erp/inventory/TUItemsStorageQty.h"
#include "erp/inventory/YearOpening.h"
#include "erp/items/ConversionsUoM.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CompanyInfo.h"
#include "tbges/FiscalCalendar.h"

namespace erp {

namespace {

// Stands in the key for an empty specificator, so that movements without one meet in the same row.
constexpr const char* kNoSpecificator = "-";

bool IsEmptyQty(double quantity) {
    return DataQty(quantity).IsEmpty();
}

}  // namespace

InventoryStockPosting::InventoryStockPosting(CBaseDocument* document)
    : m_pConversions(std::make_unique<ConversionsUoM>(document)),
      m_pReader(std::make_unique<TRItemsStorageQty>(document)),
      m_pUpdater(std::make_unique<TUItemsStorageQty>(document)),
      m_pYears(std::make_unique<StockYears>(document)),
      m_pOpening(std::make_unique<YearOpening>(document)) {}

InventoryStockPosting::~InventoryStockPosting() = default;

// The storage and item are checked before the calendar is asked. On false the key may be partly
// filled and must not be used.
bool InventoryStockPosting::KeyOf(const TInventoryEntries& entry, int phase, const DataStr& item,
                                  StockKey& key) {
    const DataStr& storage = phase == 1 ? entry.StoragePhase1 : entry.StoragePhase2;
    const DataStr& specificator = phase == 1 ? entry.SpecificatorPhase1 : entry.SpecificatorPhase2;
    if (storage.IsEmpty() || item.IsEmpty()) return false;
    if (!AfxGetCompanyInfo()->SetFiscalDataFromDate(entry.PostingDate, key.year, key.period))
        return false;
    key.item = item;
    key.storage = storage;
    key.specificatorType = phase == 1 ? entry.SpecificatorTypePhase1 : entry.SpecificatorTypePhase2;
    key.specificator = specificator.IsEmpty() ? DataStr(kNoSpecificator) : specificator;
    return true;
}

// Used where the key's own period has no row.
double InventoryStockPosting::CarryIn(const StockKey& key) {
    return m_pYears->OpeningOf(BalanceKey(key), key.year, key.period);
}

TItemsStorageQty InventoryStockPosting::BalanceKey(const StockKey& key) {
    TItemsStorageQty row;
    row.Item = key.item;
    row.Storage = key.storage;
    row.SpecificatorType = key.specificatorType;
    row.Specificator = key.specificator;
    return row;
}

double InventoryStockPosting::Balance(const StockKey& key) {
    if (m_pReader->FindRecord(key.year, key.period, key.item, key.storage, key.specificatorType,
                              key.specificator) == TableReader::FOUND)
        return StockYears::BalanceOf(*m_pReader->GetRecord());
    return CarryIn(key);
}

// Example: a row with inventory 10 and returned 2 has a balance of 8. Receiving 5 raises its
// delivered quantity to 5 and the balance to 13; the next period's inventory and opening
// quantities rise from 8 to 13. Issuing 5 instead adds 5 to the returned quantity and changes the
// balance by -5.
void InventoryStockPosting::Move(const StockKey& key, bool delivered, double quantity) {
    if (IsEmptyQty(quantity)) return;
    const double balanceChange = delivered ? quantity : -quantity;
    const TItemsStorageQty balanceKey = BalanceKey(key);
    double carried = 0.0;
    for (int period = key.period; period <= FiscalCalendar::PeriodsPerYear; ++period) {
        const DataInt thisPeriod(period);
        const bool found = m_pUpdater->FindRecord(key.year, thisPeriod, key.item, key.storage,
                                                  key.specificatorType, key.specificator,
                                                  false) == TableReader::FOUND;
        TItemsStorageQty& row = *m_pUpdater->GetRecord();
        if (!found) {
            // The first period opens with the balance before this move, which is added below. A
            // later one opens with the carried balance, which already holds the change, so
            // balanceChange must not be added to a new row again.
            const double opening = period == key.period ? CarryIn(key) : carried;
            StockYears::StartRow(row, balanceKey, key.year, period, opening);
        } else if (period > key.period) {
            row.InventoryQty = row.InventoryQty + balanceChange;
            row.OpeningQty = row.OpeningQty + balanceChange;
        }
        // Only the posting period records the movement itself; later periods see it as a changed
        // opening.
        if (period == key.period) {
            DataQty& moved = delivered ? row.DeliveredQty : row.ReturnedQty;
            moved = moved + quantity;
        }
        carried = StockYears::BalanceOf(row);
        Store();
    }
    // The years after it open with the balance this one closes with.
    for (const StockYears::LaterYear& later : m_pYears->YearsAfter(balanceKey, key.year))
        carried = CarryForward(balanceKey, later, balanceChange, carried);
    // A closed year's change opens the years after it anew, as the closing run again would.
    m_pOpening->Follow(key.item, key.year);
}

void InventoryStockPosting::Store() {
    if (!m_pUpdater->Store())
        throw std::runtime_error("The stock row of a period was not written or removed");
}

// Rows already there take the change, while missing ones are started from the carried balance, and
// only in an opened year. Skipped periods leave the carried balance as it was, so a year without
// rows passes it on untouched.
double InventoryStockPosting::CarryForward(const TItemsStorageQty& key,
                                           const StockYears::LaterYear& later, double balanceChange,
                                           double carried) {
    for (int period = 1; period <= FiscalCalendar::PeriodsPerYear; ++period) {
        const bool found = m_pUpdater->FindRecord(DataInt(later.year), DataInt(period), key.Item,
                                                  key.Storage, key.SpecificatorType,
                                                  key.Specificator, false) == TableReader::FOUND;
        // A year kept by its calendar alone holds the key from its first movement in it.
        if (!found && !later.opened) continue;
        TItemsStorageQty& row = *m_pUpdater->GetRecord();
        if (!found) {
            StockYears::StartRow(row, key, later.year, period, carried);
        } else {
            row.InventoryQty = row.InventoryQty + balanceChange;
            row.OpeningQty = row.OpeningQty + balanceChange;
        }
        carried = StockYears::BalanceOf(row);
        Store();
    }
    return carried;
}

double InventoryStockPosting::BaseQuantity(const TInventoryEntriesDetail& line) {
    if (line.UoM.IsEmpty()) return line.Qty;
    // The conversions loaded for one item are kept, so consecutive lines of the same item load
    // them once.
    if (!(m_pConversions->IsLoaded() && m_pConversions->GetItem() == line.Item) &&
        !m_pConversions->LoadProporzioni(line.Item))
        throw std::runtime_error(cwsprintf("Inventory entry line %d: item %s not found",
                                           int(line.Line), line.Item.GetString().c_str()));
    DataQty quantity = line.Qty;
    const DataStr& base = m_pConversions->GetBaseUoM();
    if (!base.IsEmpty() && !m_pConversions->ConvertQuantity(line.UoM, base, quantity))
        throw std::runtime_error(cwsprintf(
            "Inventory entry line %d: %s cannot be converted from %s to %s", int(line.Line),
            line.Item.GetString().c_str(), line.UoM.GetString().c_str(), base.GetString().c_str()));
    return quantity;
}

void InventoryStockPosting::Post(const TInventoryEntries& entry, const TInventoryReasons& reason,
                                 TInventoryEntriesDetail& line) {
    // Ties one action of the reason to the phase and side it moves and to the line's field that
    // remembers the quantity.
    struct Selector {
        int phase;
        int selector;
        bool delivered;
        DataQty TInventoryEntriesDetail::*posted;
    };
    static constexpr Selector kSelectors[] = {
        {1, TInventoryReasons::PHASE1_RECEIVED, true,
         &TInventoryEntriesDetail::PostedDeliveredPhase1},
        {1, TInventoryReasons::PHASE1_ISSUED, false,
         &TInventoryEntriesDetail::PostedReturnedPhase1},
        {2, TInventoryReasons::PHASE2_RECEIVED, true,
         &TInventoryEntriesDetail::PostedDeliveredPhase2},
        {2, TInventoryReasons::PHASE2_ISSUED, false,
         &TInventoryEntriesDetail::PostedReturnedPhase2},
    };
    // Cleared before any move, so an action that is skipped leaves 0 and Unpost later moves
    // nothing for it.
    for (const Selector& s : kSelectors) (line.*s.posted) = 0.0;
    // Worked out at most once, and only when an action needs it: a line whose actions only reset
    // or do nothing never fails over its unit.
    std::optional<double> quantityInBase;
    const auto lineQuantity = [&] {
        if (!quantityInBase) quantityInBase = BaseQuantity(line);
        return *quantityInBase;
    };
    for (const Selector& s : kSelectors) {
        StockKey key;
        if (!KeyOf(entry, s.phase, line.Item, key)) continue;
        double quantity = 0.0;
        switch (reason.GetAction(s.selector).GetValue()) {
            case enums::InventoryActionIncrease:
                quantity = lineQuantity();
                break;
            // A decrease moves its own side backwards: 5 on the issued side takes 5 off the
            // returned quantity and so raises the balance by 5.
            case enums::InventoryActionDecrease:
                quantity = -lineQuantity();
                break;
            case enums::InventoryActionReset: {
                // Moved by the balance, so that the balance becomes 0 and moving it back
                // restores it.
                const double balance = Balance(key);
                // With a balance of 7, the received side moves -7 and the issued side +7; either
                // brings the balance to 0.
                quantity = s.delivered ? -balance : balance;
                break;
            }
            default:
                continue;
        }
        Move(key, s.delivered, quantity);
        (line.*s.posted) = (line.*s.posted) + quantity;
    }
}

// The entry must still carry the posting date, storages and specificators it was posted with,
// because the keys are worked out from them again. A recorded issue of 5 is moved as -5, which
// lowers the returned quantity and gives the 5 back to the balance. Recorded zeros end at once in
// Move.
void InventoryStockPosting::Unpost(const TInventoryEntries& entry,
                                   const TInventoryEntriesDetail& line) {
    for (const int phase : {1, 2}) {
        StockKey key;
        if (!KeyOf(entry, phase, line.Item, key)) continue;
        Move(key, true, -(phase == 1 ? line.PostedDeliveredPhase1 : line.PostedDeliveredPhase2));
        Move(key, false, -(phase == 1 ? line.PostedReturnedPhase1 : line.PostedReturnedPhase2));
    }
}

}  // namespace erp
