#include "dezudareduvurodo/components/PlanDiscounts.h"

#include <memory>

#include "dezudareduvurodo/components/DiscountString.h"
#include "dezudareduvurodo/components/TradeParts.h"
#include "dezudareduvurodo/dbl/TItemDiscountLines.h"
#include "dezudareduvurodo/dbl/TItemSuppAdminDiscounts.h"
#include "dezudareduvurodo/dbl/TItemSuppCommDiscounts.h"
#include "dezudareduvurodo/dbl/TItemSuppDiscounts.h"
#include "dezudareduvurodo/dbl/TSuppCommDiscounts.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlTable.h"

namespace tradeparts {
namespace {

// One query on the lines of the plan of the date's fiscal year that start by the date and are
// not disabled, in line order; the end date is tested on the rows read (an empty end is none).
// `item` is null for the supplier's own lines, which have no item.
template <class Lines>
std::string BuildPlanString(Lines& rec, const DataDate& when, const DataStr& supplier,
                            const DataStr* item) {
    // Plan lines run from day to day: a date that carries a time (a report's) is its day, so a
    // line that ends that day still applies.
    DataDate date(when);
    date.SetFullDate(false);
    const DataInt year(AfxGetCompanyInfo()->GetFiscalYear(date, 0));
    SqlTable table(&rec);
    if (!table.IsOpen()) table.Open(false, false, true);
    table.SelectAll();
    if constexpr (requires { rec.Item; }) {
        table.AddFilterKey(rec.Item, "P1", *item);
    }
    table.AddFilterParam(rec.Supplier, "P2");
    table.AddFilterParam(rec.Startingdate, "P3", "<=");
    table.AddFilterParam(rec.IsDisabled, "P4");
    table.AddFilterParam(rec.FiscalYear, "P5");
    table.AddSortColumn(rec.Line);
    table.SetParamValue("P2", supplier);
    table.SetParamValue("P3", date);
    table.SetParamValue("P4", DataBool(false));
    table.SetParamValue("P5", year);

    std::string discounts;
    for (table.Query(); !table.IsEOF(); table.MoveNext()) {
        if (!rec.Endingdate.IsEmpty() && rec.Endingdate.Compare(date) < 0) continue;
        DiscountString::AppendToken(discounts, rec.DiscountType.GetValue(),
                                    rec.DiscountValue.GetValue());
    }
    table.Close();
    return discounts;
}

}  // namespace

std::string PlanDiscounts::OfItem(const CRuntimeClass* linesClass, const DataDate& date,
                                  const DataStr& supplier, const DataStr& item) {
    std::unique_ptr<tradetables::TItemDiscountLines> rec(
        dynamic_cast<tradetables::TItemDiscountLines*>(linesClass->CreateObject()));
    if (!rec) return {};
    return BuildPlanString(*rec, date, supplier, &item);
}

std::string PlanDiscounts::OfSupplier(const DataDate& date, const DataStr& supplier) {
    tradetables::TSuppCommDiscounts rec;
    return BuildPlanString(rec, date, supplier, nullptr);
}

DataStr ItemSuppDiscounts(DataDate date, DataStr supplier, DataStr item) {
    return PlanDiscounts::OfItem(RUNTIME_CLASS(tradetables::TItemSuppDiscounts), date, supplier,
                                 item);
}

DataStr ItemSuppAdminDiscounts(DataDate date, DataStr supplier, DataStr item) {
    return PlanDiscounts::OfItem(RUNTIME_CLASS(tradetables::TItemSuppAdminDiscounts), date,
                                 supplier, item);
}

DataStr ItemCommercialDiscounts(DataDate date, DataStr supplier, DataStr item) {
    return PlanDiscounts::OfItem(RUNTIME_CLASS(tradetables::TItemSuppCommDiscounts), date, supplier,
                                 item);
}

DataStr SuppCommercialDiscounts(DataDate date, DataStr supplier) {
    return PlanDiscounts::OfSupplier(date, supplier);
}

}  // namespace tradeparts
