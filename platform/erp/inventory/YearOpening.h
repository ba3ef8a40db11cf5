#pragma once
// The opening a closed fiscal year gives an item in the next one: its fiscal data of every
// storage ("-") in the next year's first period holds the quantity on hand at the closed year's
// end (every storage, every holder), valued at the closed year's last cost, with the closed
// year's costs. The inventory closing writes it for every item and records the year as closed;
// from then on every save that moves the closed year's stock of an item writes the item's
// opening again in the save's own transaction, as running the closing again would, and tells
// the followers: what the libraries derive from the opening follows it in the same transaction.
#include <functional>
#include <stdexcept>

#include "erp/items/TItemsFiscalData.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

class CBaseDocument;

namespace erp {

class TUItemsFiscalData;

class TB_EXPORT YearOpening {
public:
    // Takes what it derives from the opening written in `row` (the next year's first period);
    // throws, with the reason, when it cannot write it.
    using Follower = std::function<void(CBaseDocument* document, const TItemsFiscalData& row)>;

    // A follower told while it lives: a library's static object follows while it is loaded.
    class TB_EXPORT Following {
    public:
        explicit Following(Follower follower);
        ~Following();
        Following(const Following&) = delete;
        Following& operator=(const Following&) = delete;

    private:
        friend class YearOpening;
        Follower m_Follower;
    };

    explicit YearOpening(CBaseDocument* document);

    // Whether the inventory closing of `year` ran.
    static bool IsClosed(int year);
    // Records `year` as closed, in the document's transaction.
    void MarkClosed(int year) const;
    // The item's quantity on hand at the end of `year`, as the stock counts it.
    static double ClosingQty(const DataStr& item, int year);
    // The opening `item` takes in the year after `year`: the closed year's last row (its extra
    // columns too) with the next year's keys, the quantity on hand and its value at the row's
    // last cost. False when the item has no row in `year` and nothing on hand.
    static bool Prepare(const DataStr& item, int year, TItemsFiscalData& opening);
    // Writes the opening into its row (made when missing) through `updater`, whose record is
    // then the row written, and carries it into the later rows of its year. False when a row
    // cannot be written.
    bool Write(const TItemsFiscalData& opening, TUItemsFiscalData& updater) const;
    // After the stock of `item` moved in `year`: each closed year from it on writes the item's
    // opening of the year after again and tells the followers. Where the closing would give the
    // item no opening (no row in the closed year and nothing on hand at its end), a row left
    // holding nothing once the followers are told is removed: the closing run again would not
    // make it. Throws, with the reason, when a row cannot be written or removed.
    void Follow(const DataStr& item, int year) const;

private:
    // The item's row of the year's first period goes when it holds nothing beyond its keys.
    void RemoveEmptyOpening(const DataStr& item, int year) const;
    static std::runtime_error NotWritten(const DataStr& item, int year);

    CBaseDocument* m_pDocument;
};

}  // namespace erp
