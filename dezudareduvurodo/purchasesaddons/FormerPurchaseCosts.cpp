#include "dezudareduvurodo/purchasesaddons/FormerPurchaseCosts.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

#include "dezudareduvurodo/components/PurchaseLineCost.h"
#include "dezudareduvurodo/dbl/TItemSuppliersAddOn.h"
#include "dezudareduvurodo/dbl/TItemsFiscalDataAddOn.h"
#include "dezudareduvurodo/dbl/TPianoPurchaseDocDetailAddOn.h"
#include "dezudareduvurodo/purchasesaddons/CDPianoPurchaseDoc.h"
#include "erp/core/HostEnums.h"
#include "erp/items/ConversionsUoM.h"
#include "erp/items/TItemsFiscalData.h"
#include "erp/items/TUItemSuppliers.h"
#include "erp/items/TUItemsFiscalData.h"
#include "erp/purchases/DBTPurchaseDocDetail.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "tbges/CompanyInfo.h"
#include "tbges/DBTMaster.h"
#include "tboledb/SqlTable.h"
#include "vodezazeduvaz/dbl/TPurchaseDocDetailAddOn.h"

namespace tradepurchaseshooks {

namespace {

constexpr const char* kAllStorages = "-";

// The documents whose lines give an item its net costs.
bool GivesCosts(const DataEnum& documentType) {
    const DWORD type = documentType.GetValue();
    return type == erp::enums::PurchaseDocBillOfLading || type == erp::enums::PurchaseDocInvoice ||
           type == erp::enums::PurchaseDocCreditNote;
}

template <typename Key>
std::set<Key> Without(const std::set<Key>& from, const std::set<Key>& taken) {
    std::set<Key> left;
    std::set_difference(from.begin(), from.end(), taken.begin(), taken.end(),
                        std::inserter(left, left.end()));
    return left;
}

}  // namespace

FormerPurchaseCosts::FormerPurchaseCosts(CDPianoPurchaseDoc& hook, erp::DPurchaseDoc& document)
    : m_Hook(hook), m_Document(document) {}

void FormerPurchaseCosts::Collect(bool deleted) {
    const DBTMaster* master = m_Document.GetMaster();
    m_Read = HeldBy(master ? master->GetOldRecord() : nullptr, true);
    const Held now = deleted ? Held{} : HeldBy(m_Document.GetHeader(), false);
    m_Left.months = Without(m_Read.months, now.months);
    m_Left.supplied = Without(m_Read.supplied, now.supplied);
}

bool FormerPurchaseCosts::WasHeld(const DataStr& item, const DataDate& date) const {
    return m_Read.months.count(MonthOf(item, date)) > 0;
}

FormerPurchaseCosts::Month FormerPurchaseCosts::MonthOf(const DataStr& item, const DataDate& date) {
    const CompanyInfo* info = AfxGetCompanyInfo();
    if (!info || date.IsEmpty()) return {item.GetString(), 0, 0};
    return {item.GetString(), info->GetFiscalYear(date), info->GetFiscalPeriodNo(date)};
}

FormerPurchaseCosts::Held FormerPurchaseCosts::HeldBy(const SqlRecord* record,
                                                      bool readRows) const {
    Held held;
    const auto* header = dynamic_cast<const erp::TPurchaseDoc*>(record);
    const CompanyInfo* info = AfxGetCompanyInfo();
    const erp::DBTPurchaseDocDetail* lines = m_Document.GetLinesDBT();
    if (!header || !info || !lines || header->DocumentDate.IsEmpty()) return held;
    const int size = readRows ? lines->GetOldSize() : lines->GetSize();
    for (int i = 0; i < size; ++i) {
        const auto* line = dynamic_cast<const erp::TPurchaseDocDetail*>(
            readRows ? lines->GetOldRow(i) : lines->GetLine(i));
        if (!line || line->Item.IsEmpty()) continue;
        held.months.insert(MonthOf(line->Item, header->DocumentDate));
        held.supplied.emplace(line->Item.GetString(), header->Supplier.GetString());
    }
    return held;
}

void FormerPurchaseCosts::Recompute() {
    for (const Month& month : m_Left.months) RecomputeMonth(month);
    for (const Supplied& supplied : m_Left.supplied) RecomputeSupplier(supplied);
}

void FormerPurchaseCosts::RecomputeMonth(const Month& month) {
    const auto& [item, year, period] = month;
    erp::TUItemsFiscalData fiscalData(&m_Document);
    if (fiscalData.FindRecord(DataInt(year), DataInt(period), DataStr(item), DataStr(kAllStorages),
                              false) != TableReader::FOUND)
        return;
    erp::TItemsFiscalData* row = fiscalData.GetRecord();
    auto* costs = AddOnFieldsOf<tradetables::TItemsFiscalDataAddOn>(row);
    if (!costs) return;
    erp::TItemsFiscalData earlier;
    const bool hasEarlier = ReadEarlierMonth(DataStr(item), year, period, earlier);
    const auto* before =
        hasEarlier ? AddOnFieldsOf<tradetables::TItemsFiscalDataAddOn>(&earlier) : nullptr;
    const CompanyInfo* info = AfxGetCompanyInfo();
    const DataDate from = info->GetFiscalPeriodOpeningDate(year, period);
    const DataDate to = info->GetFiscalPeriodClosingDate(year, period);
    const Latest latest = LatestLines(item, &from, &to, nullptr);
    if (latest.found == 0) {
        // Made for the costs of the lines that went, it holds nothing of its own.
        if (HoldsOnlyTheEarlierMonth(*row, hasEarlier, earlier)) {
            if (!fiscalData.DeleteRecord())
                throw std::runtime_error("I costi dell'articolo " + item + " non sono stati tolti");
            return;
        }
        costs->LastCostNet = before ? before->LastCostNet : DataMon();
        costs->NextLastCostNet = before ? before->NextLastCostNet : DataMon();
    } else {
        costs->LastCostNet = latest.last;
        costs->NextLastCostNet =
            latest.found > 1 ? latest.nextLast : (before ? before->LastCostNet : DataMon());
    }
    costs->AverageCostNet = m_Hook.CalulateAverageCostNet(row);
    if (!fiscalData.UpdateRecord(false))
        throw std::runtime_error("I costi dell'articolo " + item + " non sono stati scritti");
}

void FormerPurchaseCosts::RecomputeSupplier(const Supplied& supplied) {
    const auto& [item, supplier] = supplied;
    erp::TUItemSuppliers itemSuppliers(&m_Document);
    if (itemSuppliers.FindRecord(DataStr(item), DataStr(supplier), false) != TableReader::FOUND)
        return;
    auto* costs = AddOnFieldsOf<tradetables::TItemSuppliersAddOn>(itemSuppliers.GetRecord());
    if (!costs) return;
    const Latest latest = LatestLines(item, nullptr, nullptr, &supplier);
    costs->LastCostNet = latest.found > 0 ? latest.last : DataMon();
    if (!itemSuppliers.UpdateRecord(false))
        throw std::runtime_error("Il costo dell'articolo " + item + " del fornitore " + supplier +
                                 " non è stato scritto");
}

FormerPurchaseCosts::Latest FormerPurchaseCosts::LatestLines(const std::string& item,
                                                             const DataDate* from,
                                                             const DataDate* to,
                                                             const std::string* supplier) const {
    Latest latest;
    erp::TPurchaseDocDetail line;
    const auto* plan = AddOnFieldsOf<tradetables::TPianoPurchaseDocDetailAddOn>(&line);
    const auto* values = AddOnFieldsOf<cratestables::TPurchaseDocDetailAddOn>(&line);
    if (!plan || !values) return latest;
    SqlTable table(&line);
    table.Open(false, false, true);
    table.SelectAll();
    table.AddFilterParam(line.Item, "P1");
    table.SetParamValue("P1", DataStr(item));
    if (from && to) {
        table.AddFilterParam(line.DocumentDate, "P2", ">=");
        table.AddFilterParam(line.DocumentDate, "P3", "<=");
        table.SetParamValue("P2", *from);
        table.SetParamValue("P3", *to);
    }
    if (supplier) {
        table.AddFilterParam(line.Supplier, "P4");
        table.SetParamValue("P4", DataStr(*supplier));
    }
    // The documents in the order they were entered, the latest first.
    table.AddSortColumn(line.PurchaseDocId, true);
    table.AddSortColumn(line.Line, true);
    erp::ConversionsUoM units(&m_Document);
    units.LoadProporzioni(DataStr(item));
    long long lastDocument = 0;
    for (table.Query(); !table.IsEOF() && latest.found < 2; table.MoveNext()) {
        if (!GivesCosts(line.DocumentType)) continue;
        if (latest.found == 1 && static_cast<long long>(line.PurchaseDocId) == lastDocument)
            continue;
        const DataMon cost = CDPianoPurchaseDoc::CalculateNet(
            values, plan->CommDiscountAmount,
            tradeparts::PurchaseLineCost::BaseUnits(units, line.UoM));
        (latest.found == 0 ? latest.last : latest.nextLast) = cost;
        lastDocument = static_cast<long long>(line.PurchaseDocId);
        ++latest.found;
    }
    table.Close();
    return latest;
}

bool FormerPurchaseCosts::ReadEarlierMonth(const DataStr& item, int year, int period,
                                           erp::TItemsFiscalData& earlier) {
    SqlTable table(&earlier);
    table.Open(false, false, true);
    table.SelectAll();
    table.AddFilterParam(earlier.FiscalYear, "P1");
    table.AddFilterParam(earlier.Item, "P2");
    table.AddFilterParam(earlier.Storage, "P3");
    table.AddFilterParam(earlier.FiscalPeriod, "P4", "<");
    table.AddSortColumn(earlier.FiscalPeriod, true);
    table.SetParamValue("P1", DataInt(year));
    table.SetParamValue("P2", item);
    table.SetParamValue("P3", DataStr(kAllStorages));
    table.SetParamValue("P4", DataInt(period));
    table.Query();
    const bool found = !table.IsEOF();
    table.Close();
    return found;
}

bool FormerPurchaseCosts::HoldsOnlyTheEarlierMonth(const erp::TItemsFiscalData& row,
                                                   bool hasEarlier,
                                                   const erp::TItemsFiscalData& earlier) {
    const erp::TItemsFiscalData none;
    const erp::TItemsFiscalData& copied = hasEarlier ? earlier : none;
    const auto* own = AddOnFieldsOf<tradetables::TItemsFiscalDataAddOn>(&row);
    const auto* copiedCosts = AddOnFieldsOf<tradetables::TItemsFiscalDataAddOn>(&copied);
    const double opening = own ? own->InBookInvValueNet.GetValue() : 0.0;
    const double copiedOpening = copiedCosts ? copiedCosts->InBookInvValueNet.GetValue() : 0.0;
    const auto same = [](double a, double b) { return std::fabs(a - b) < DataMon::Epsilon; };
    return same(row.LastCost.GetValue(), copied.LastCost.GetValue()) &&
           same(row.StandardCost.GetValue(), copied.StandardCost.GetValue()) &&
           same(row.OpeningQty.GetValue(), copied.OpeningQty.GetValue()) &&
           same(row.OpeningValue.GetValue(), copied.OpeningValue.GetValue()) &&
           same(opening, copiedOpening);
}

}  // namespace tradepurchaseshooks
