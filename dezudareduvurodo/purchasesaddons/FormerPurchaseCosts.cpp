/*
 * Brings the stored costs back in line after a purchase document is saved, edited or deleted.
 * Collect must run first: it gathers the months, suppliers and lots the document touched as read
 * and as it stands now. Recompute then works on the union of both, so what the document left is
 * corrected as well as what it entered. Month rows come first, then rows left without a purpose,
 * then suppliers and lots. A row that cannot be written raises an exception, which leaves the
 * undoing of earlier writes to the caller.
 */
#include "dezudareduvurodo/purchasesaddons/FormerPurchaseCosts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

#include "dezudareduvurodo/components/ItemMonthCosts.h"
#include "dezudareduvurodo/components/PurchaseLineCost.h"
#include "dezudareduvurodo/dbl/TItemSuppliersAddOn.h"
#include "dezudareduvurodo/dbl/TItemsFiscalDataAddOn.h"
#include "dezudareduvurodo/dbl/TLotsAddOn.h"
#include "dezudareduvurodo/dbl/TPianoPurchaseDocDetailAddOn.h"
#include "erp/core/HostEnums.h"
#include "erp/inventory/TULots.h"
#include "erp/items/ConversionsUoM.h"
#include "erp/items/TItemsFiscalData.h"
#include "erp/items/TUItemSuppliers.h"
#include "erp/items/TUItemsFiscalData.h"
#include "erp/purchases/DBTPurchaseDocDetail.h"
#include "erp/purchases/DBillOfLading.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "tbgeneric/DataDate.h"
#include "tbges/CompanyInfo.h"
#include "tbges/DBTMaster.h"
#include "tboledb/SqlTable.h"
#include "vodezazeduvaz/dbl/TPurchaseDocDetailAddOn.h"

namespace tradepurchaseshooks {

using tradeparts::ItemMonthCosts;

namespace {

// Storage key of the fiscal-data rows handled here; the row searched for and the one built for
// comparison must share it.
constexpr const char* kAllStorages = "-";

template <typename Key>
std::set<Key> Joined(const std::set<Key>& one, const std::set<Key>& other) {
    std::set<Key> both = one;
    both.insert(other.begin(), other.end());
    return both;
}

}  // namespace

FormerPurchaseCosts::FormerPurchaseCosts(erp::DPurchaseDoc& document) : m_Document(document) {}

// For a new document m_Read is not touched and stays empty only on a fresh object, so each save
// needs its own instance. An edit fills both sides, a deletion only m_Read.
void FormerPurchaseCosts::Collect(bool deleted, bool created) {
    const DBTMaster* master = m_Document.GetMaster();
    if (!created) m_Read = HeldBy(master ? master->GetOldRecord() : nullptr, true);
    m_Now = deleted ? Held{} : HeldBy(m_Document.GetHeader(), false);
}

// Year and period 0 mark a month that cannot be determined; HeldBy tests the year and leaves such
// a month out.
FormerPurchaseCosts::Month FormerPurchaseCosts::MonthOf(const DataStr& item, const DataDate& date) {
    const CompanyInfo* info = AfxGetCompanyInfo();
    if (!info || date.IsEmpty()) return {item.GetString(), 0, 0};
    return {item.GetString(), info->GetFiscalYear(date), info->GetFiscalPeriodNo(date)};
}

// The header and the rows must come from the same state: `readRows` goes with the old header, its
// absence with the current one. Being sets, the results hold an item once per month, supplier or
// lot however many lines repeat it. A header without a date yields nothing.
FormerPurchaseCosts::Held FormerPurchaseCosts::HeldBy(const SqlRecord* record,
                                                      bool readRows) const {
    Held held;
    const auto* header = dynamic_cast<const erp::TPurchaseDoc*>(record);
    const erp::DBTPurchaseDocDetail* lines = m_Document.GetLinesDBT();
    if (!header || !lines || header->DocumentDate.IsEmpty()) return held;
    const bool bill = dynamic_cast<const erp::DBillOfLading*>(&m_Document) != nullptr;
    const int size = readRows ? lines->GetOldSize() : lines->GetSize();
    for (int i = 0; i < size; ++i) {
        const auto* line = dynamic_cast<const erp::TPurchaseDocDetail*>(
            readRows ? lines->GetOldRow(i) : lines->GetLine(i));
        if (!line || line->Item.IsEmpty()) continue;
        const Month month = MonthOf(line->Item, header->DocumentDate);
        // The supplier and the lot are still recorded when the month is unknown, because their
        // costs are not looked up by fiscal period.
        if (std::get<1>(month) != 0) held.months.insert(month);
        held.supplied.emplace(line->Item.GetString(), header->Supplier.GetString());
        // Only bills of lading value lots, so a lot on an invoice or credit note line is passed
        // over.
        if (bill && !line->Lot.IsEmpty())
            held.lots.emplace(line->Item.GetString(), line->Lot.GetString());
    }
    return held;
}

void FormerPurchaseCosts::Recompute() const {
    // One for the whole save: each item's units are read once.
    const ItemMonthCosts months(&m_Document);
    // The month an item is given now is made as its rows are walked; an item given more (not
    // by one document) has them made before, in order.
    std::map<std::string, int> named;
    for (const auto& [item, year, period] : m_Now.months) ++named[item];
    std::map<std::string, std::pair<int, int>> making;
    for (const auto& [item, year, period] : m_Now.months) {
        if (named[item] == 1)
            making.emplace(item, std::pair{year, period});
        else
            months.Make(DataStr(item), year, period, ItemMonthCosts::Figures::ByFollowFrom);
    }
    // Each item from the earliest month the document named as read or names now.
    std::map<std::string, std::pair<int, int>> earliest;
    // The joined set is sorted by item, year and period, and emplace ignores a key already there,
    // so the first month met is the earliest. An item read in 2024/5 and now in 2024/3 gives
    // 2024/3.
    for (const auto& [item, year, period] : Joined(m_Read.months, m_Now.months))
        earliest.emplace(item, std::pair{year, period});
    // An item moved from period 3 to period 5 of one year is followed from 3, with 5 passed as the
    // month to make. An item the document no longer holds has no entry in `making` and is followed
    // with nothing to make.
    for (const auto& [item, month] : earliest) {
        const auto made = making.find(item);
        months.FollowFrom(DataStr(item), month.first, month.second,
                          made == making.end() ? std::nullopt : std::optional{made->second});
    }
    // This has to come after the months are followed: the stored row is compared with a freshly
    // prepared one, and before that it could still hold this document's costs.
    for (const Month& month : m_Read.months)
        if (!m_Now.months.count(month)) DropWhenOnlyCarried(month, months);
    for (const Pair& supplied : Joined(m_Read.supplied, m_Now.supplied))
        RecomputeSupplier(supplied, months);
    for (const Pair& lot : Joined(m_Read.lots, m_Now.lots)) RecomputeLot(lot, months);
}

// Deletes the month's row only if no purchase line is left in the period and its figures equal
// those a new row would start with. In every other case the row stays.
void FormerPurchaseCosts::DropWhenOnlyCarried(const Month& month,
                                              const ItemMonthCosts& months) const {
    const auto& [item, year, period] = month;
    // The company info is used untested because MonthOf gives a nonzero year only when it was
    // available, and months of year 0 are never collected.
    const CompanyInfo* info = AfxGetCompanyInfo();
    const DataDate from = info->GetFiscalPeriodOpeningDate(year, period);
    const DataDate to = info->GetFiscalPeriodClosingDate(year, period);
    if (ItemMonthCosts::LatestLines(item, &from, &to, nullptr, &months.UnitsOf(DataStr(item)))
            .found > 0)
        return;
    erp::TUItemsFiscalData fiscalData(&m_Document);
    if (fiscalData.FindRecord(DataInt(year), DataInt(period), DataStr(item), DataStr(kAllStorages),
                              false) != TableReader::FOUND)
        return;
    const erp::TItemsFiscalData* row = fiscalData.GetRecord();
    // What a row made now would hold.
    erp::TItemsFiscalData carried;
    carried.FiscalYear = year;
    carried.FiscalPeriod = period;
    carried.Item = item;
    carried.Storage = kAllStorages;
    // Prepare receives a row with just its four keys set, so these must be filled in first.
    months.Prepare(carried);
    const auto* own = AddOnFieldsOf<tradetables::TItemsFiscalDataAddOn>(row);
    const auto* made = AddOnFieldsOf<tradetables::TItemsFiscalDataAddOn>(&carried);
    const auto same = [](double a, double b) { return std::fabs(a - b) < DataMon::Epsilon; };
    // One differing figure is enough to keep the row, as it then holds something of its own. The
    // row also stays when either record lacks the add-on fields, since the net value could not be
    // compared. Amounts are compared within a tolerance because they are floating-point numbers.
    if (!own || !made || !same(row->LastCost, carried.LastCost) ||
        !same(row->StandardCost, carried.StandardCost) ||
        !same(row->OpeningQty, carried.OpeningQty) ||
        !same(row->OpeningValue, carried.OpeningValue) ||
        !same(own->InBookInvValueNet, made->InBookInvValueNet))
        return;
    if (!fiscalData.DeleteRecord())
        throw std::runtime_error("I costi dell'articolo " + item + " non sono stati tolti");
}

// Updates an existing item-supplier row and never creates one.
void FormerPurchaseCosts::RecomputeSupplier(const Pair& supplied,
                                            const ItemMonthCosts& months) const {
    const auto& [item, supplier] = supplied;
    erp::TUItemSuppliers itemSuppliers(&m_Document);
    if (itemSuppliers.FindRecord(DataStr(item), DataStr(supplier), false) != TableReader::FOUND)
        return;
    auto* costs = AddOnFieldsOf<tradetables::TItemSuppliersAddOn>(itemSuppliers.GetRecord());
    if (!costs) return;
    // No period limits are passed here, unlike in DropWhenOnlyCarried; the supplier narrows the
    // search instead.
    const ItemMonthCosts::Latest latest = ItemMonthCosts::LatestLines(
        item, nullptr, nullptr, &supplier, &months.UnitsOf(DataStr(item)));
    // With no purchase left the cost is reset, so the figure of a deleted document does not
    // linger.
    costs->LastCostNet = latest.found > 0 ? latest.last : DataMon();
    if (!itemSuppliers.UpdateRecord(false))
        throw std::runtime_error("Il costo dell'articolo " + item + " del fornitore " + supplier +
                                 " non è stato scritto");
}

void FormerPurchaseCosts::RecomputeLot(const Pair& kept, const ItemMonthCosts& months) const {
    const auto& [item, lot] = kept;
    erp::TULots lots(&m_Document);
    if (lots.FindRecord(DataStr(item), DataStr(lot), false) != TableReader::FOUND) return;
    auto* costs = AddOnFieldsOf<tradetables::TLotsAddOn>(lots.GetRecord());
    erp::TPurchaseDocDetail line;
    // Both pointers lead into `line`, the record the table reads into, so inside the loop they
    // show the amounts of the current row.
    const auto* plan = AddOnFieldsOf<tradetables::TPianoPurchaseDocDetailAddOn>(&line);
    const auto* values = AddOnFieldsOf<cratestables::TPurchaseDocDetailAddOn>(&line);
    if (!costs || !plan || !values) return;
    // The lot is valued at its latest bill's line, as the bills entered in the order of their
    // dates leave it (of one date the line saved last: a save writes its lines anew, each with a
    // row identity above every row stored); with no bill left, at nothing.
    SqlTable table(&line);
    table.Open(false, false, true);
    table.SelectAll();
    table.AddFilterParam(line.Item, "P1");
    table.AddFilterParam(line.Lot, "P2");
    table.AddFilterParam(line.DocumentType, "P3");
    table.SetParamValue("P1", DataStr(item));
    table.SetParamValue("P2", DataStr(lot));
    table.SetParamValue("P3", DataEnum(erp::enums::PurchaseDocBillOfLading));
    table.AddSortColumn(line.DocumentDate, true);
    const erp::ConversionsUoM& units = months.UnitsOf(DataStr(item));
    // Cleared before the walk, so a lot whose last bill is gone is saved with empty costs.
    costs->CostNet = DataMon();
    costs->CostNetNet = DataMon();
    bool found = false;
    long long latestRow = 0;
    DataDate latestDate;
    // Rows arrive with the latest date first; returning false ends the walk, true goes on. Given
    // rows 7 and 9 of 10 May and row 12 of 2 May, row 9 wins whichever of the first two comes
    // first, and row 12 stops the walk despite its higher identity.
    table.ForEachRow([&] {
        if (found && !(line.DocumentDate == latestDate)) return false;
        if (found && line.GetRowId() < latestRow) return true;
        found = true;
        latestDate = line.DocumentDate;
        latestRow = line.GetRowId();
        // The line's unit is converted through the item's units, so lots bought in different units
        // are valued on the same base unit.
        const tradeparts::PurchaseLineCost cost(
            *values, plan->CommDiscountAmount,
            tradeparts::PurchaseLineCost::BaseUnits(units, line.UoM));
        costs->CostNet = cost.Price();
        costs->CostNetNet = cost.NetNet(tradeparts::PurchaseLineCost::Floor::WholeCost);
        return true;
    });
    table.Close();
    if (!lots.UpdateRecord(false))
        throw std::runtime_error("I costi del lotto " + lot + " dell'articolo " + item +
                                 " non sono stati scritti");
}

}  // namespace tradepurchaseshooks
