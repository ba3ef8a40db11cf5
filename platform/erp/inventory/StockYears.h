#pragma once
// The years an item-storage balance runs through. Stock is kept per fiscal year, and a year
// opens with the balance the latest earlier year closed with, as the host carries every
// item-storage-specificator balance (a customer's crates, a storage's stock) into a new fiscal
// year: the balance reads the same on 31 December and on 2 January.
#include <vector>

#include "erp/inventory/TItemsStorageQty.h"

class CBaseDocument;
class SqlSession;

namespace erp {

class StockYears {
public:
    // A later year a balance's change runs into, and whether the company opened it (an opened
    // year holds every period of a balance; one kept by its calendar alone, the periods from
    // the key's first movement in it).
    struct LaterYear {
        int year;
        bool opened;
    };

    explicit StockYears(CBaseDocument* document);

    // The balance the latest year before `year` that holds the key (item, storage and
    // specificator of `key`) closed with; 0 when none does.
    double ClosingBefore(const TItemsStorageQty& key, int year) const;
    // What the key's row of the period opens with: the balance of its latest earlier period in
    // the year, or the one the year before closed with. Every road that makes a row of the key
    // starts it so (StartCarried): a row is never made empty where a balance is carried.
    double OpeningOf(const TItemsStorageQty& key, int year, int period) const;
    // `row` becomes a new row of the key for the period, opening with what is carried into it.
    void StartCarried(TItemsStorageQty& row, const TItemsStorageQty& key, int year,
                      int period) const;
    // The years after `year` that a change of the key's balance in it runs into, in order:
    // the fiscal years the company opened after it and those that already hold the key.
    std::vector<LaterYear> YearsAfter(const TItemsStorageQty& key, int year) const;
    // Opens `year`: every key that an earlier year closed with a balance starts each period
    // of it that holds no row of the key yet with what the period before carries (a row made
    // before the year was opened, as a save made early in January does, already carries its
    // own). The keys carried.
    int CarryInto(int year);
    // Takes back what CarryInto wrote in `year`: its rows that nothing moved.
    void RemoveCarried(int year);

    // A new row of the key for the period, opening with `opening`.
    static void StartRow(TItemsStorageQty& row, const TItemsStorageQty& key, int year, int period,
                         double opening);
    static double BalanceOf(const TItemsStorageQty& row);
    // A row that neither opens with, moves nor holds anything: what entering the documents
    // that moved its key afresh would never have made. No other table names a period's stock
    // row, and every reading of a balance takes the latest row up to its period, whose balance
    // such a row only repeats (0), so it goes instead of staying.
    static bool HoldsNothing(const TItemsStorageQty& row);

private:
    SqlSession* Session() const;

    CBaseDocument* m_pDocument;
};

}  // namespace erp
