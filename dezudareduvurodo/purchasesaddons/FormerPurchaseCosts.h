#pragma once
// The costs a purchase document gives, before and after a save: what it held as read (nothing
// for a new one) and what it holds now (nothing when deleted). Every item it held or holds has
// its month rows made again from the earliest month either names on (tradeparts::
// ItemMonthCosts), later years included, inside the same transaction: the company then reads as
// if the documents had been entered in the order of their dates. A month row the document made
// and no longer gives costs to, holding nothing but what the row before it carries, goes. Each
// supplier's last cost of the item and each lot of a bill's lines is taken again from the
// latest purchase left, so a document deleted or moved takes back what it wrote.
#include <set>
#include <string>
#include <tuple>
#include <utility>

class DataDate;
class DataStr;
class SqlRecord;

namespace erp {
class DPurchaseDoc;
}  // namespace erp

namespace tradeparts {
class ItemMonthCosts;
}  // namespace tradeparts

namespace tradepurchaseshooks {

class FormerPurchaseCosts {
public:
    explicit FormerPurchaseCosts(erp::DPurchaseDoc& document);

    // What the document held as read (nothing when `created`) and holds now (nothing when
    // `deleted`).
    void Collect(bool deleted, bool created);
    // Throws, with the reason, when a row cannot be written.
    void Recompute() const;

private:
    // An item's month: item, fiscal year, period.
    using Month = std::tuple<std::string, int, int>;
    // An item bought from a supplier, or kept in a lot.
    using Pair = std::pair<std::string, std::string>;
    struct Held {
        std::set<Month> months;
        std::set<Pair> supplied;
        std::set<Pair> lots;
    };

    Held HeldBy(const SqlRecord* header, bool readRows) const;
    static Month MonthOf(const DataStr& item, const DataDate& date);
    void RecomputeItem(const std::string& item) const;
    // A month the document no longer gives costs to, made by it: gone when it holds nothing of
    // its own.
    void DropWhenOnlyCarried(const Month& month, const tradeparts::ItemMonthCosts& months) const;
    void RecomputeSupplier(const Pair& supplied, const tradeparts::ItemMonthCosts& months) const;
    void RecomputeLot(const Pair& lot, const tradeparts::ItemMonthCosts& months) const;

    erp::DPurchaseDoc& m_Document;
    Held m_Read;
    Held m_Now;
};

}  // namespace tradepurchaseshooks
