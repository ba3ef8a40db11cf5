#pragma once
// An item's month cost rows: its fiscal data of every storage ("-"), one row per fiscal year and
// period. A month's row is what the row before it carries plus the month's own purchases:
//  - the year's opening (quantity, value, net value) from the row before of the same year; the
//    first row of a year values the opening the closing gave it at the average the year before
//    ended with, as the closing does;
//  - the last and next to last net cost of the month's own purchases (bills, invoices, credit
//    notes, the latest by date first and of one date the one saved last), the row before's
//    where the month has fewer than two;
//  - the average net cost of the year's bills up to the month's end over the opening, the row
//    before's when there is nothing to average.
// Whoever makes, reads or changes a row goes through here, so a row is never made empty where
// a row before it carries something, and a change in one month follows into every later row.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

class CBaseDocument;

namespace erp {
class ConversionsUoM;
class TItemsFiscalData;
}  // namespace erp

namespace tradeparts {

class TB_EXPORT ItemMonthCosts {
public:
    // Rows are written in `document`'s transaction.
    explicit ItemMonthCosts(CBaseDocument* document);

    // The net net costs of the latest two purchase lines of different documents, newest first.
    struct Latest {
        int found = 0;
        DataMon last;
        DataMon nextLast;
    };

    // Every row of `item` from the year and period on, later years included, made again from
    // the row before it, in order; the row of `making` (year, period, not before the year and
    // period) made on the way when missing, as Make makes it. Throws, with the reason, when a
    // row cannot be written.
    void FollowFrom(const DataStr& item, int year, int period,
                    std::optional<std::pair<int, int>> making = std::nullopt) const;
    // Whether a row made is given its month's figures at once, or left to the FollowFrom that
    // the maker runs next over it (a save making rows for many items would else reckon each
    // month twice).
    enum class Figures { Now, ByFollowFrom };
    // The row of the year and period made, when missing, carrying the row before it. Throws,
    // with the reason, when it cannot be written.
    void Make(const DataStr& item, int year, int period, Figures figures = Figures::Now) const;
    // A row being made for the year and period of `row`: the host's costs and the year's
    // opening of the row before it, then (Figures::Now) the month's figures.
    void Prepare(erp::TItemsFiscalData& row, Figures figures = Figures::Now) const;
    // The month's figures of `row` from `before` (null: no row before) and its own purchases.
    void Apply(erp::TItemsFiscalData& row, const erp::TItemsFiscalData* before) const;

    // The item's latest row strictly before the year and period, of any year; false without.
    static bool ReadBefore(const DataStr& item, int year, int period, erp::TItemsFiscalData& row);
    // The item's latest row up to the period of `date`, of any year; false without.
    static bool ReadUpTo(const DataStr& item, const DataDate& date, erp::TItemsFiscalData& row);
    // The latest lines of `item` that give costs, dated within [from, to], or of `supplier`
    // when given; `units`, the item's, loaded here when not given.
    static Latest LatestLines(const std::string& item, const DataDate* from, const DataDate* to,
                              const std::string* supplier,
                              const erp::ConversionsUoM* units = nullptr);
    // The average net net cost of a base unit over the opening of `row` and the bills of its
    // fiscal year up to its month's end; `otherwise` when there is nothing to average. `units`,
    // the item's, loaded here when not given.
    static DataMon Average(const erp::TItemsFiscalData& row, const DataMon& otherwise,
                           const erp::ConversionsUoM* units = nullptr);
    // The units of `item`, loaded once for this instance: a save reckoning many rows of many
    // items reads each item's units once.
    const erp::ConversionsUoM& UnitsOf(const DataStr& item) const;

private:
    // The host's last and standard cost of a row being made, from `before` when it has none.
    static void CarryHostCosts(erp::TItemsFiscalData& row, const erp::TItemsFiscalData* before);

    struct Units;
    CBaseDocument* m_pDocument;
    std::shared_ptr<Units> m_pUnits;
};

}  // namespace tradeparts
