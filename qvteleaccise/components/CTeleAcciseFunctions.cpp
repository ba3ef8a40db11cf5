/*
 * Computes two signed figures of an excise register up to a date: the stock booked by document
 * lines, and the tax stamps moved by inventory entries. Both join movements to their reason, keep
 * those whose reason uses the register and whose posting date lies in the period, and add
 * quantities with the sign the reason gives. The stock comes from one joined query; the stamps
 * need a second one, run again for each entry that counts. Quantities are brought to one unit
 * before they are summed, and a line that cannot be converted is logged while the sum goes on.
 */
#include "qvteleaccise/components/CTeleAcciseFunctions.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "erp/items/ConversionsUoM.h"
#include "qvteleaccise/dbl/BaseUnits.h"
#include "qvteleaccise/dbl/TCausaliAccise.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlTable.h"
#include "vodezazeduvaz/dbl/TAccisaArticolo.h"
#include "vodezazeduvaz/dbl/TAccisaDocumenti.h"

namespace exciseparts {

IMPLEMENT_DYNAMIC(CTeleAcciseFunctions, CObject)

namespace {

// The sign a reason gives its movements in the register: discharge subtracts, then charge or
// inventory adds, so a reason with both discharge and charge moves nothing.
double RegisterSign(const excisetables::TCausaliAccise& reason) {
    // Charge and inventory together still add 1, not 2. A reason with none of the three flags also
    // ends at 0, and both figures skip such rows before converting anything, so they raise no
    // warning.
    double sign = 0;
    if (reason.RegisterDischarge) sign -= 1;
    if (reason.RegisterCharge || reason.RegisterInventory) sign += 1;
    return sign;
}

// The filters both figures share on the joined reason: in the registers, of the type.
void FilterReason(SqlTable& table, excisetables::TCausaliAccise& reason, const DataStr& type) {
    // P2 and P3 here and P4 and P5 in FilterPeriod go into the same query, so the four names have
    // to stay distinct.
    table.AddFilterKey(reason.UseRegister, "P2", DataBool(true));
    table.AddFilterKey(reason.RegisterType, "P3", type);
}

// A line counted as 0 changes the figure: whoever reads it must know the figure is short.
void WarnNotConverted(const cratestables::TAccisaDocumenti& line, const DataStr& registerType,
                      const DataStr& unitOfMeasure) {
    ApplicationContext::Get().Log(cwsprintf(
        "calicore: warning: the stock of register %s in %s counts line %d of excise document %d "
        "(%s %s of %s) as 0: its unit does not convert to %s",
        registerType.GetString().c_str(), unitOfMeasure.GetString().c_str(),
        static_cast<int>(line.Line), static_cast<int>(line.Document_Id),
        line.Qty.FormatData().c_str(), line.UoM.GetString().c_str(), line.Item.GetString().c_str(),
        unitOfMeasure.GetString().c_str()));
}

void WarnStampsNotConverted(const erp::TInventoryEntries& entry,
                            const erp::TInventoryEntriesDetail& line) {
    ApplicationContext::Get().Log(cwsprintf(
        "calicore: warning: the tax stamps count %s %s of %s of inventory entry %s as 0: the unit "
        "does not convert to the item's base unit",
        line.Qty.FormatData().c_str(), line.UoM.GetString().c_str(), line.Item.GetString().c_str(),
        entry.EntryId.FormatData().c_str()));
}

// From the first day of the date's fiscal year to the date, both included.
void FilterPeriod(SqlTable& table, DataDate& column, const DataDate& date) {
    table.AddFilterKey(column, "P4", CTeleAcciseFunctions::FiscalYearStart(date), ">=");
    table.AddFilterKey(column, "P5", date, "<=");
}

}  // namespace

DataDate CTeleAcciseFunctions::FiscalYearStart(const DataDate& date) {
    if (date.IsEmpty()) return DataDate();
    const CompanyInfo* company = AfxGetCompanyInfo();
    // The year is looked up first and its opening day second, so a date in January can still ask
    // for the year before: where fiscal years follow the calendar, 2026-12-31 gives 2026-01-01
    // whatever the day of the call.
    return company->GetFiscalYearOpeningDate(company->GetFiscalYear(date, 0));
}

void CTeleAcciseFunctions::FilterRegisterLines(SqlTable& table,
                                               cratestables::TAccisaDocumenti& line,
                                               excisetables::TCausaliAccise& reason,
                                               const DataStr& registerType, const DataDate& date) {
    // Without this equality the join would pair every line with every reason. The caller must
    // already have joined `reason` to the table, and opens and runs the query itself.
    table.SetFilter(table.GetColumnName(line.Reason) + " = " + table.GetColumnName(reason.Reason));
    FilterReason(table, reason, registerType);
    FilterPeriod(table, line.PostingDate, date);
}

DataQty CTeleAcciseFunctions::ConvertiQta(const DataQty& quantity, const DataStr& item,
                                          const DataStr& fromUnit, const DataStr& toUnit) {
    DataQty converted;
    // A 0 returned here may be a true zero or a failed conversion; a caller that must tell them
    // apart needs the overload that returns bool.
    ConvertiQta(quantity, item, fromUnit, toUnit, converted);
    return converted;
}

bool CTeleAcciseFunctions::ConvertiQta(const DataQty& quantity, const DataStr& item,
                                       const DataStr& fromUnit, const DataStr& toUnit,
                                       DataQty& converted) {
    erp::ConversionsUoM conversions;
    conversions.LoadProporzioni(item);
    // ConvertQuantity works in place, so the result starts as the quantity and is cleared again on
    // failure. The item's factors are loaded on each call, which is why the stock loop below keeps
    // its own cache instead of calling this.
    converted = quantity;
    if (conversions.ConvertQuantity(fromUnit, toUnit, converted)) return true;
    converted = 0;
    return false;
}

DataQty CTeleAcciseFunctions::OnRitornaGiacenzaAllaData(const DataDate& date,
                                                        const DataStr& registerType,
                                                        const DataStr& unitOfMeasure) const {
    // An empty date has no fiscal year to start from, so the answer is 0 and no query runs.
    if (date.IsEmpty()) return DataQty(0);
    cratestables::TAccisaDocumenti line;
    excisetables::TCausaliAccise reason;
    SqlTable table(&line, AfxGetDefaultSqlSession());
    table.AddJoin(&reason);
    table.SelectAll();
    FilterRegisterLines(table, line, reason, registerType, date);
    table.Open(false);
    table.Query();

    // Each item's units are read once per call, whatever the number of its lines.
    std::map<std::string, std::unique_ptr<erp::ConversionsUoM>> units;
    double result = 0;
    for (; !table.IsEOF(); table.MoveNext()) {
        const double sign = RegisterSign(reason);
        if (sign == 0) continue;
        DataQty qty = line.Qty;
        // A line already in the wanted unit is taken as it stands and needs no factor. Otherwise
        // it is converted: 80 bottles of 0.025 litres add 2 when charged and take away 2 when
        // discharged.
        if (!(line.UoM == unitOfMeasure)) {
            // The key is in upper case so that codes differing only in case share one entry; the
            // empty pointer that a first lookup creates marks units still to be loaded.
            auto& conversions = units[ToUpper(line.Item.GetString())];
            if (!conversions) {
                conversions = std::make_unique<erp::ConversionsUoM>();
                conversions->LoadProporzioni(line.Item);
            }
            if (!conversions->ConvertQuantity(line.UoM, unitOfMeasure, qty)) {
                WarnNotConverted(line, registerType, unitOfMeasure);
                qty = 0;
            }
        }
        result += sign * qty.GetValue();
    }
    table.Close();
    return DataQty(result);
}

DataQty CTeleAcciseFunctions::OnRitornaContrassegniAllaData(const DataDate& date,
                                                            const DataStr& stripType,
                                                            const DataStr& stripCut) const {
    if (date.IsEmpty()) return DataQty(0);
    erp::TInventoryEntries entry;
    excisetables::TCausaliAccise reason;
    SqlTable entries(&entry, AfxGetDefaultSqlSession());
    entries.AddJoin(&reason);
    entries.SelectAll();
    entries.SetFilter(entries.GetColumnName(entry.Reason) + " = " +
                      entries.GetColumnName(reason.Reason));
    // The register is fixed here, unlike in the stock figure, where the caller names it.
    FilterReason(entries, reason, DataStr(kStampRegister));
    FilterPeriod(entries, entry.PostingDate, date);
    entries.Open(false);
    entries.Query();

    erp::TInventoryEntriesDetail detail;
    cratestables::TAccisaArticolo item;
    SqlTable lines(&detail, AfxGetDefaultSqlSession());
    lines.AddJoin(&item);
    // Only these three columns are fetched; code below that comes to read another field of
    // `detail` needs it selected here first.
    lines.Select(detail.Item);
    lines.Select(detail.UoM);
    lines.Select(detail.Qty);
    lines.SetFilter(lines.GetColumnName(detail.Item) + " = " + lines.GetColumnName(item.Item));
    // P1 gets its value inside the loop: the statement is opened once and run again for each
    // entry. Its parameter names belong to this table alone, so P2 to P4 do not clash with those
    // of the entries query.
    lines.AddFilterParam(detail.EntryId, "P1");
    lines.AddFilterKey(item.Export, "P2", DataBool(true));
    lines.AddFilterKey(item.StripType, "P3", stripType);
    lines.AddFilterKey(item.StripCut, "P4", stripCut);
    lines.Open(false);

    // A line counts its stamps, one on each base unit of its item, in whatever unit it moved.
    excisetables::BaseUnits stamps;
    double result = 0;
    for (; !entries.IsEOF(); entries.MoveNext()) {
        const double sign = RegisterSign(reason);
        if (sign == 0) continue;
        // The entry's id must be set before the query runs, or the lines read would be those of
        // the entry before.
        lines.SetParamValue("P1", entry.EntryId);
        lines.Query();
        for (; !lines.IsEOF(); lines.MoveNext()) {
            // Two discharged lines, 12 bottles and one case of 12, give 12 units each and bring
            // the sum to -24. A line without a conversion yields no value, is logged and adds 0.
            const std::optional<double> units = stamps.Of(detail);
            if (!units) WarnStampsNotConverted(entry, detail);
            result += sign * units.value_or(0);
        }
    }
    lines.Close();
    entries.Close();
    return DataQty(result);
}

}  // namespace exciseparts
