#include "dezudareduvurodo/components/ItemCost.h"

#include <cmath>

#include "dezudareduvurodo/components/ItemMonthCosts.h"
#include "dezudareduvurodo/components/PurchaseLineCost.h"
#include "dezudareduvurodo/components/TradeParts.h"
#include "dezudareduvurodo/dbl/TItemsFiscalDataAddOn.h"
#include "dezudareduvurodo/dbl/TPianoPurchaseDocDetailAddOn.h"
#include "erp/core/HostEnums.h"
#include "erp/core/TRCompanyFiscalYears.h"
#include "erp/items/ConversionsUoM.h"
#include "erp/items/TItemsFiscalData.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/sales/CCurrencyManager.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlTable.h"
#include "vodezazeduvaz/dbl/TPurchaseDocDetailAddOn.h"

namespace tradeparts {

ItemCost::ItemCost(const DataStr& item, const DataDate& date, bool netNet) : m_bNetNet(netNet) {
    ReadFiscalData(item, date);
    ReadBills(item, date);
}

// The item's latest month row up to the date's for every storage: the opening of the date's
// year, and the costs stored so far; nothing found leaves all at 0.
void ItemCost::ReadFiscalData(const DataStr& item, const DataDate& date) {
    erp::TItemsFiscalData data;
    if (!ItemMonthCosts::ReadUpTo(item, date, data)) return;
    const auto* net = AddOnFieldsOf<tradetables::TItemsFiscalDataAddOn>(&data);
    // A row of a year before holds that year's opening, not the date's.
    const bool ofTheYear = int(data.FiscalYear) == AfxGetCompanyInfo()->GetFiscalYear(date, 0);
    m_OpeningQty = ofTheYear ? data.OpeningQty.GetValue() : 0.0;
    if (m_bNetNet) {
        m_OpeningValue = net && ofTheYear ? net->InBookInvValueNet.GetValue() : 0.0;
        m_StoredLastCost = net ? net->LastCostNet.GetValue() : 0.0;
        m_StoredAverage = net ? net->AverageCostNet.GetValue() : 0.0;
    } else {
        m_OpeningValue = ofTheYear ? data.OpeningValue.GetValue() : 0.0;
        m_StoredLastCost = data.LastCost;
    }
}

// The bills of lading of the item dated in the date's fiscal year, whose header is dated by the
// date, in one query that reads the header's date with the line, walked by header date,
// document and line.
void ItemCost::ReadBills(const DataStr& item, const DataDate& date) {
    const int year = AfxGetCompanyInfo()->GetFiscalYear(date, 0);
    erp::TRCompanyFiscalYears yearReader;
    DataDate first = AfxGetCompanyInfo()->GetFiscalYearOpeningDate(year);
    DataDate last = AfxGetCompanyInfo()->GetFiscalYearClosingDate(year);
    if (yearReader.FindRecord(DataInt(year)) == TableReader::FOUND) {
        first = yearReader.GetRecord()->FromDate;
        last = yearReader.GetRecord()->ToDate;
    }

    erp::TPurchaseDocDetail line;
    erp::TPurchaseDoc header;
    auto* values = AddOnFieldsOf<cratestables::TPurchaseDocDetailAddOn>(&line);
    auto* plan = AddOnFieldsOf<tradetables::TPianoPurchaseDocDetailAddOn>(&line);
    // Without the lines' values no bill can be costed.
    if (!values || !plan || item.IsEmpty() || year == 0) return;

    SqlTable table(&line);
    table.AddJoin(&header);
    if (!table.IsOpen()) table.Open(false, false, true);
    table.Select(line.Qty);
    table.Select(line.UoM);
    table.Select(header.DocumentDate);
    for (DataMon* column : {&values->NetGoods, &values->Conai, &values->InlandDuty,
                            &values->MarkState, &values->Transport, &plan->CommDiscountAmount})
        table.Select(*column);
    table.SetFilter(table.GetColumnName(line.PurchaseDocId) + " = " +
                    table.GetColumnName(header.PurchaseDocId));
    table.AddFilterParam(line.Item, "P1");
    table.AddFilterParam(line.DocumentType, "P2");
    table.AddFilterParam(line.DocumentDate, "P3", ">=");
    table.AddFilterParam(line.DocumentDate, "P4", "<=");
    table.AddFilterParam(header.DocumentDate, "P5", "<=");
    table.AddSortColumn(header.DocumentDate);
    table.AddSortColumn(line.PurchaseDocId);
    table.AddSortColumn(line.Line);
    table.SetParamValue("P1", item);
    table.SetParamValue("P2", DataEnum(erp::enums::PurchaseDocBillOfLading));
    table.SetParamValue("P3", first);
    table.SetParamValue("P4", last);
    table.SetParamValue("P5", date);

    // The opening quantity is in the item's base unit: each line's quantity is added in it.
    erp::ConversionsUoM units;
    units.LoadProporzioni(item);
    DataDate takenDate;
    table.ForEachRow([&] {
        const PurchaseLineCost cost(*values, plan->CommDiscountAmount,
                                    PurchaseLineCost::BaseUnits(units, line.UoM));
        const double unitCost =
            m_bNetNet ? cost.NetNet(PurchaseLineCost::Floor::BeforeCharges) : cost.Net();
        // Walked by date: a later date takes over, the first of one date stays.
        if (!m_bBillTaken || header.DocumentDate.Compare(takenDate) > 0) {
            m_bBillTaken = true;
            takenDate = header.DocumentDate;
            m_LastBillCost = unitCost;
        }
        // A line in a unit that does not convert into the base unit is left out; one without
        // quantity was charged nothing and adds nothing.
        DataQty inBase(0.0);
        if (!units.AddQuantity(inBase, units.GetBaseUoM(), line.Qty.GetValue(), line.UoM))
            return true;
        m_BillsValue += erp::CCurrencyManager::RoundOff(unitCost * inBase.GetValue());
        m_BillsQty += inBase.GetValue();
        ++m_nBills;
        return true;
    });
    table.Close();
}

double ItemCost::OpeningUnitValue() const {
    if (std::fabs(m_OpeningQty) < DataQty::Epsilon) return 0.0;
    return m_OpeningValue / m_OpeningQty;
}

double ItemCost::LastCost() const {
    if (m_bBillTaken) return m_LastBillCost;
    if (std::fabs(m_StoredLastCost) >= DataMon::Epsilon) return m_StoredLastCost;
    return OpeningUnitValue();
}

double ItemCost::AverageCost() const {
    if (m_bNetNet && m_nBills == 0 && std::fabs(m_StoredAverage) >= DataMon::Epsilon)
        return m_StoredAverage;
    const double qty = m_OpeningQty + m_BillsQty;
    if (std::fabs(qty) < DataQty::Epsilon) return 0.0;
    return (m_OpeningValue + m_BillsValue) / qty;
}

DataMon CalculateLastCost(DataStr item, DataDate date, DataBool netNet) {
    return DataMon(ItemCost(item, date, netNet).LastCost());
}

DataMon CalculateAverageCost(DataStr item, DataDate date, DataBool netNet) {
    return DataMon(ItemCost(item, date, netNet).AverageCost());
}

}  // namespace tradeparts
