#pragma once
// The prices a purchase document's lines take from the empties grid's master data: the net
// goods from the unit value and discount, the price with excise (the excise charges a base unit,
// so a line in another unit bears them as many times as it holds base units) and the line
// amount, kept for an intra-EU supplier who does not pay the excise on it.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

namespace hubparts {
struct GridLine;
struct GridLineExtras;
}  // namespace hubparts

namespace cratespurchaseshooks {

class CDGrigliaVuotiAcq;

class TB_EXPORT PurchaseExcisePricing {
public:
    explicit PurchaseExcisePricing(CDGrigliaVuotiAcq& grid) : m_Grid(grid) {}
    PurchaseExcisePricing(const PurchaseExcisePricing&) = delete;
    PurchaseExcisePricing& operator=(const PurchaseExcisePricing&) = delete;

    // The price with excise of `line` for its quantity (0 for lines without a price); writes
    // the purchase price.
    DataMon DoCalcoloAccisa(hubparts::GridLine& line);
    // The line's net goods from its unit value and discount, then lowered by whoever answers
    // "OnCalculateCustomNetGoods"; with excise the price with excise and the line amount (kept
    // for an intra-EU supplier), without it the price is the net.
    void DoUnitValue(hubparts::GridLine& line);
    // The excise components of a priced line whose item bears excise.
    void CaricaDatiAccisa(hubparts::GridLine& line);
    // Every priced line's net goods, price with excise and amount, the totals once at the end.
    // `copyExcise` gives a line with excise the components of the line it came from.
    // `skipPlainLines` leaves the lines without excise their price and amount.
    void RicalcolaAccisaRighe(
        std::vector<hubparts::GridLine>& lines, bool intraEU, bool skipPlainLines,
        const std::function<void(hubparts::GridLine&, hubparts::GridLineExtras&)>& copyExcise);
    // The supplier does not pay the excise on the line amount (an intra-EU supplier while the
    // excise is enabled).
    bool IsIntraEU(const DataStr& supplier);
    // A new item on the line: its pallet unit for receipts (under pallet management, never on
    // the return item) and the pallet lookup narrowed to the item and the line's supplier.
    void PalletDefaultsOfItem(hubparts::GridLine& line);
    // Whether the item bears excise, as the last excise pass read it; none for an item the pass
    // did not read.
    std::optional<bool> ExciseOfLastPass(const DataStr& item) const;

private:
    bool HasExcise(const DataStr& item);
    // How many base units one `unit` of the item holds: 1 for its base unit or a unit not its.
    double UnitFactor(const DataStr& item, const DataStr& unit);
    // The rounded amount on the line, the document's totals to be worked out again (at once
    // with `update`).
    void RefreshAmount(hubparts::GridLine& line, double amount, bool update = true);
    // The line's amount as the host works it out from its quantity, unit value and discount.
    void HostAmount(hubparts::GridLine& line);

    CDGrigliaVuotiAcq& m_Grid;
    // What the excise pass under way read, then what the last one did.
    std::map<std::string, bool> m_ExciseOfPass;
    std::map<std::string, bool> m_ExcisePassed;
    bool m_bInPass = false;
};

}  // namespace cratespurchaseshooks
