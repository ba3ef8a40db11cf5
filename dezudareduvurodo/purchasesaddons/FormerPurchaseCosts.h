#pragma once
// The costs a stored purchase document gave and no longer gives: deleted, a line's item taken
// away, moved to another supplier or into another month. Each month row of an item and each
// item-supplier row it wrote and no longer writes takes its costs again from the documents
// that remain, inside the same transaction, as if the document had never given them: the last
// net cost is that of the latest line left (the one before it, of an earlier document, the next
// to last), the average is computed again; with no line left in the month, the row holds what
// its earlier month gives, and a row that holds nothing else of its own goes.
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "tbgeneric/DataMon.h"

class DataDate;
class DataStr;
class SqlRecord;

namespace erp {
class DPurchaseDoc;
class TItemsFiscalData;
}  // namespace erp

namespace tradepurchaseshooks {

class CDPianoPurchaseDoc;

class FormerPurchaseCosts {
public:
    FormerPurchaseCosts(CDPianoPurchaseDoc& hook, erp::DPurchaseDoc& document);

    // What the document held as read that it no longer holds (all of it when `deleted`).
    void Collect(bool deleted);
    // Throws, with the reason, when a row cannot be written.
    void Recompute();
    // The document, as read, gave the item's cost of the month of `date`.
    bool WasHeld(const DataStr& item, const DataDate& date) const;

    // The item's latest month row of the year before `period` into `earlier`; false without.
    static bool ReadEarlierMonth(const DataStr& item, int year, int period,
                                 erp::TItemsFiscalData& earlier);

private:
    // An item's month: item, fiscal year, period.
    using Month = std::tuple<std::string, int, int>;
    // An item bought from a supplier.
    using Supplied = std::pair<std::string, std::string>;
    struct Held {
        std::set<Month> months;
        std::set<Supplied> supplied;
    };
    // The net net costs of the latest two lines left, of different documents, newest first.
    struct Latest {
        int found = 0;
        DataMon last;
        DataMon nextLast;
    };

    Held HeldBy(const SqlRecord* header, bool readRows) const;
    static Month MonthOf(const DataStr& item, const DataDate& date);
    void RecomputeMonth(const Month& month);
    void RecomputeSupplier(const Supplied& supplied);
    // The latest lines left of `item`, dated within [from, to] or of `supplier` when given.
    Latest LatestLines(const std::string& item, const DataDate* from, const DataDate* to,
                       const std::string* supplier) const;
    static bool HoldsOnlyTheEarlierMonth(const erp::TItemsFiscalData& row, bool hasEarlier,
                                         const erp::TItemsFiscalData& earlier);

    CDPianoPurchaseDoc& m_Hook;
    erp::DPurchaseDoc& m_Document;
    Held m_Read;
    Held m_Left;
};

}  // namespace tradepurchaseshooks
