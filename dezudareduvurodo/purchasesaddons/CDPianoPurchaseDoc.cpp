#include "dezudareduvurodo/purchasesaddons/CDPianoPurchaseDoc.h"

#include <cmath>
#include <exception>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>

#include "dezudareduvurodo/components/PurchaseLineCost.h"
#include "dezudareduvurodo/dbl/TItemSuppliersAddOn.h"
#include "dezudareduvurodo/dbl/TItemsFiscalDataAddOn.h"
#include "dezudareduvurodo/dbl/TLotsAddOn.h"
#include "dezudareduvurodo/dbl/TPianoPurchaseDocDetailAddOn.h"
#include "dezudareduvurodo/dbl/TPlanDiscountsTypedAddOn.h"
#include "dezudareduvurodo/purchasesaddons/CAdminDiscountTabDlg.h"
#include "dezudareduvurodo/purchasesaddons/CNetPriceEventMng.h"
#include "dezudareduvurodo/purchasesaddons/CPurchaseDiscountsView.h"
#include "dezudareduvurodo/purchasesaddons/DBTPurchaseAdminDiscounts.h"
#include "dezudareduvurodo/purchasesaddons/DBTPurchaseDiscounts.h"
#include "dezudareduvurodo/purchasesaddons/FormerPurchaseCosts.h"
#include "dezudareduvurodo/purchasesaddons/PurchasesHooksIds.h"
#include "erp/core/HostEnums.h"
#include "erp/core/TRCompanyFiscalYears.h"
#include "erp/inventory/TULots.h"
#include "erp/items/ConversionsUoM.h"
#include "erp/items/TUItemSuppliers.h"
#include "erp/items/TUItemsFiscalData.h"
#include "erp/purchases/DBTPurchaseDocDetail.h"
#include "erp/purchases/DBillOfLading.h"
#include "erp/purchases/DCreditNotes.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/DPurchaseInvoice.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/sales/CCurrencyManager.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/CNAMoneyStatic.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CTBContext.h"
#include "tbges/CTransactionScope.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlTable.h"
#include "vodezazeduvaz/dbl/TPurchaseDocDetailAddOn.h"

namespace tradepurchaseshooks {

IMPLEMENT_DYNCREATE(CDPianoPurchaseDoc, tradeparts::PlanDiscountHook)

namespace {

const tradeparts::PlanDiscountHook::Settings& PurchaseSettings() {
    using namespace erp::purchases_ids;
    // Bills of lading show their amounts plain, invoices and credit notes formatted.
    static const tradeparts::PlanDiscountHook::Settings settings{
        .supplier = IDC_PD_SUPPLIER,
        .items = {IDC_PD_ITEM, IDC_PD_ITEM_DETAIL},
        .lineTypes = {IDC_PD_TYPE, IDC_PD_TYPE_DETAIL},
        .recalculation = IDC_RECALCULATION,
        .linesLoaded = {28290, 28293, 28294},
        .settlement = kAdminDiscountIds,
        .adminTab = IDD_ADMIN_DISCOUNT,
        .adminTabClass = RUNTIME_CLASS(CAdminDiscountTabDlg),
        .tabManager = "CPurchaseDocTabManager",
        .tabPlacement = 5574,
        .columns = kPlanColumns,
        .linesGrids = {{"CBoLDetailBodyEdit", RUNTIME_CLASS(erp::DBillOfLading),
                        RUNTIME_CLASS(CNAMoneyStatic), false},
                       {"CPurchaseDocDetailBodyEdit", RUNTIME_CLASS(erp::DPurchaseInvoice),
                        RUNTIME_CLASS(CMoneyStatic), true},
                       {"CPurchaseDocDetailBodyEdit", RUNTIME_CLASS(erp::DCreditNotes),
                        RUNTIME_CLASS(CMoneyStatic), true}},
        .popup = RUNTIME_CLASS(CPurchaseDiscountsView),
        .popupIds = kPopupIds};
    return settings;
}

}  // namespace

CDPianoPurchaseDoc::CDPianoPurchaseDoc() : PlanDiscountHook(PurchaseSettings()) {}

bool CDPianoPurchaseDoc::OnAttachData() {
    m_pDocument = dynamic_cast<erp::DPurchaseDoc*>(GetServerDoc());
    return PlanDiscountHook::OnAttachData();
}

tradeparts::DBTAdminDiscounts* CDPianoPurchaseDoc::CreateAdminBlock() {
    m_pAdminDiscounts = new DBTPurchaseAdminDiscounts(GetServerDoc());
    return m_pAdminDiscounts;
}

CEventManager* CDPianoPurchaseDoc::CreateEventManager() {
    return new CNetPriceEventMng(this);
}

tradeparts::DBTDiscountRows* CDPianoPurchaseDoc::CreateRowsBlock() {
    return new DBTPurchaseDiscounts(GetServerDoc(), this);
}

DBTSlaveBuffered* CDPianoPurchaseDoc::GetLines() const {
    return m_pDocument ? m_pDocument->GetLinesDBT() : nullptr;
}

tradeparts::PlanDiscountHook::Line CDPianoPurchaseDoc::Describe(SqlRecord* record) const {
    Line line;
    auto* purchase = dynamic_cast<erp::TPurchaseDocDetail*>(record);
    if (!purchase) return line;
    line.plan = AddOnFieldsOf<tradetables::TPianoPurchaseDocDetailAddOn>(purchase);
    line.typed = AddOnFieldsOf<tradetables::TPlanDiscountsTypedAddOn>(purchase);
    if (auto* values = AddOnFieldsOf<cratestables::TPurchaseDocDetailAddOn>(purchase)) {
        line.netGoods = &values->NetGoods;
        line.price = &values->PurchasePrice;
    }
    line.item = &purchase->Item;
    line.itemText = &purchase->Description;
    line.qty = &purchase->Qty;
    line.uom = &purchase->UoM;
    line.amount = &purchase->LineAmount;
    line.type = &purchase->PurchaseType;
    // Loaded from a purchase order, a bill of lading or an invoice.
    line.hasOrigin = !purchase->SourceOrderId.IsEmpty() || !purchase->SourceDocId.IsEmpty() ||
                     !purchase->SourceInvoiceId.IsEmpty();
    return line;
}

tradeparts::PlanDiscountHook::Header CDPianoPurchaseDoc::DescribeHeader() const {
    const erp::TPurchaseDoc* header = m_pDocument ? m_pDocument->GetHeader() : nullptr;
    if (!header) return {};
    return {&header->Supplier, &header->DocumentDate};
}

// Net costs -----------------------------------------------------------------------------------

DataMon CDPianoPurchaseDoc::CalculateNet(const cratestables::TPurchaseDocDetailAddOn* values,
                                         const DataMon& commercialDiscount, double baseUnits) {
    if (!values) return DataMon();
    // The floor is on the whole cost: charges can make up for a discount above the net value.
    return DataMon(tradeparts::PurchaseLineCost(*values, commercialDiscount, baseUnits)
                       .NetNet(tradeparts::PurchaseLineCost::Floor::WholeCost));
}

bool CDPianoPurchaseDoc::OnOkTransaction() {
    if (dynamic_cast<erp::DBillOfLading*>(m_pDocument)) UpdateLotCosts();
    return true;
}

void CDPianoPurchaseDoc::UpdateLotCosts() {
    // A savepoint of the save: a save refused later leaves the lots as they were.
    CTransactionScope transaction(*m_pDocument->GetTBContext());
    if (!transaction.IsOpen()) {
        m_pDocument->Message(
            "Impossibile aprire una nuova transazione.\nCosti sui lotti non "
            "aggiornati",
            2);
        return;
    }
    erp::TULots lots(m_pDocument);
    const erp::DBTPurchaseDocDetail* lines = m_pDocument->GetLinesDBT();
    for (int i = 0; i < lines->GetSize(); ++i) {
        erp::TPurchaseDocDetail* line = lines->GetLine(i);
        const auto* plan = AddOnFieldsOf<tradetables::TPianoPurchaseDocDetailAddOn>(line);
        const auto* values = AddOnFieldsOf<cratestables::TPurchaseDocDetailAddOn>(line);
        if (!plan || !values) continue;
        if (lots.FindRecord(line->Item, line->Lot, false) != TableReader::FOUND) continue;
        auto* costs = AddOnFieldsOf<tradetables::TLotsAddOn>(lots.GetRecord());
        if (!costs) continue;
        // A lot counts base units: it is valued at one base unit's costs.
        const double baseUnits = BaseUnitsOf(*line);
        costs->CostNet =
            tradeparts::PurchaseLineCost(*values, plan->CommDiscountAmount, baseUnits).Price();
        costs->CostNetNet = CalculateNet(values, plan->CommDiscountAmount, baseUnits);
        lots.UpdateRecord(false);
    }
    transaction.Commit();
}

bool CDPianoPurchaseDoc::OnExtraNewTransaction() {
    return UpdateFiscalAddOn(true);
}

bool CDPianoPurchaseDoc::OnExtraEditTransaction() {
    return UpdateFiscalAddOn(false);
}

bool CDPianoPurchaseDoc::OnExtraDeleteTransaction() {
    return UpdateCostsLeft(true);
}

bool CDPianoPurchaseDoc::UpdateFiscalAddOn(bool newDocument) {
    return WriteCosts([this, newDocument] {
        FormerPurchaseCosts former(*this, *m_pDocument);
        if (!newDocument) former.Collect(false);
        // What an edit took away (a line's item, the supplier, the month) gives its costs no
        // more; first, so that a month the document now names starts from its earlier month
        // as it stands without the document.
        former.Recompute();
        WriteFiscalCosts(former);
    });
}

bool CDPianoPurchaseDoc::UpdateCostsLeft(bool deleted) {
    return WriteCosts([this, deleted] {
        FormerPurchaseCosts former(*this, *m_pDocument);
        former.Collect(deleted);
        former.Recompute();
    });
}

bool CDPianoPurchaseDoc::WriteCosts(const std::function<void()>& write) {
    if (!m_pDocument) return true;
    CTransactionScope transaction(*m_pDocument->GetTBContext());
    if (!transaction.IsOpen()) {
        m_pDocument->Message(
            "Impossibile aprire una nuova transazione.\nCosti netti degli "
            "articoli non aggiornati",
            2);
        return false;
    }
    // All or nothing: a write that fails leaves every item's costs as they were.
    try {
        write();
        if (transaction.Commit()) return true;
    } catch (const std::exception& e) {
        transaction.Rollback();
        m_pDocument->Message(e.what(), 2);
    }
    m_pDocument->Message("Costi netti degli articoli non aggiornati", 2);
    return false;
}

double CDPianoPurchaseDoc::BaseUnitsOf(const erp::TPurchaseDocDetail& line) const {
    erp::ConversionsUoM units(m_pDocument);
    units.LoadProporzioni(line.Item);
    return tradeparts::PurchaseLineCost::BaseUnits(units, line.UoM);
}

void CDPianoPurchaseDoc::WriteFiscalCosts(const FormerPurchaseCosts& former) {
    erp::TUItemsFiscalData fiscalData(m_pDocument);
    erp::TUItemSuppliers itemSuppliers(m_pDocument);
    if (!AddOnFieldsOf<tradetables::TItemsFiscalDataAddOn>(fiscalData.GetRecord()) ||
        !AddOnFieldsOf<tradetables::TItemSuppliersAddOn>(itemSuppliers.GetRecord()))
        return;
    const DataDate date = GetDocumentDate();
    // The cost before this document moves back once per item, at its first line, when the
    // document gives the item's cost of the month for the first time: as it is entered, or as
    // an edit adds the item or moves the document into the month.
    std::set<std::string> moved;
    const erp::DBTPurchaseDocDetail* lines = m_pDocument->GetLinesDBT();
    for (int i = 0; i < lines->GetSize(); ++i) {
        erp::TPurchaseDocDetail* line = lines->GetLine(i);
        const auto* plan = AddOnFieldsOf<tradetables::TPianoPurchaseDocDetailAddOn>(line);
        const auto* values = AddOnFieldsOf<cratestables::TPurchaseDocDetailAddOn>(line);
        if (!plan || !values) return;
        if (line->Item.IsEmpty()) continue;
        const DataMon net = CalculateNet(values, plan->CommDiscountAmount, BaseUnitsOf(*line));
        // The month's row is made when the document is the item's first cost data of it.
        if (fiscalData.FindRecord(date, line->Item, DataStr(kEveryStorage), false) !=
                TableReader::FOUND &&
            !PrepareFiscalRow(fiscalData, date, line->Item))
            continue;
        erp::TItemsFiscalData* row = fiscalData.GetRecord();
        auto* costs = AddOnFieldsOf<tradetables::TItemsFiscalDataAddOn>(row);
        if (!former.WasHeld(line->Item, date) && moved.insert(line->Item.GetString()).second)
            costs->NextLastCostNet = costs->LastCostNet;
        costs->LastCostNet = net;
        costs->AverageCostNet = CalulateAverageCostNet(row);
        if (!fiscalData.UpdateRecord(false))
            throw std::runtime_error("I costi dell'articolo " + line->Item.GetString() +
                                     " non sono stati scritti");
        if (itemSuppliers.FindRecord(line->Item, line->Supplier, false) != TableReader::FOUND)
            continue;
        AddOnFieldsOf<tradetables::TItemSuppliersAddOn>(itemSuppliers.GetRecord())->LastCostNet =
            net;
        itemSuppliers.UpdateRecord(false);
    }
}

bool CDPianoPurchaseDoc::PrepareFiscalRow(erp::TUItemsFiscalData& fiscalData, const DataDate& date,
                                          const DataStr& item) {
    const CompanyInfo* info = AfxGetCompanyInfo();
    if (date.IsEmpty() || !info) return false;
    const DataInt year(info->GetFiscalYear(date));
    const DataInt period(info->GetFiscalPeriodNo(date));
    // The year's opening and the costs so far stand in the item's latest month before this one.
    erp::TItemsFiscalData earlier;
    const bool found = FormerPurchaseCosts::ReadEarlierMonth(item, year, period, earlier);
    erp::TItemsFiscalData* row = fiscalData.GetRecord();
    auto* costs = AddOnFieldsOf<tradetables::TItemsFiscalDataAddOn>(row);
    if (!row || !costs) return false;
    if (found) {
        row->LastCost = earlier.LastCost;
        row->StandardCost = earlier.StandardCost;
        row->OpeningQty = earlier.OpeningQty;
        row->OpeningValue = earlier.OpeningValue;
        if (const auto* before = AddOnFieldsOf<tradetables::TItemsFiscalDataAddOn>(&earlier)) {
            costs->LastCostNet = before->LastCostNet;
            costs->NextLastCostNet = before->NextLastCostNet;
            costs->AverageCostNet = before->AverageCostNet;
            costs->InBookInvValueNet = before->InBookInvValueNet;
        }
    }
    row->FiscalYear = year;
    row->FiscalPeriod = period;
    row->Item = item;
    row->Storage = kEveryStorage;
    return true;
}

DataMon CDPianoPurchaseDoc::CalulateAverageCostNet(erp::TItemsFiscalData* row) {
    if (!TB_ASSERT(row, "CDPianoPurchaseDoc::CalulateAverageCostNet")) return DataMon();
    erp::TRCompanyFiscalYears years(m_pDocument);
    DataDate first;
    DataDate last;
    if (years.FindRecord(row->FiscalYear) == TableReader::FOUND) {
        first = years.GetRecord()->FromDate;
        last = years.GetRecord()->ToDate;
    } else {
        // A company that keeps no row for the year has it from its fiscal calendar.
        const CompanyInfo* info = AfxGetCompanyInfo();
        first = info->GetFiscalPeriodOpeningDate(row->FiscalYear, 1);
        last = info->GetFiscalPeriodClosingDate(row->FiscalYear, FiscalCalendar::PeriodsPerYear);
    }
    // The month's row averages the bills up to its month's end, as the cost function called by
    // name those up to its date: a bill dated later, or one moved out of the months up to it,
    // leaves it as it would be without that bill.
    const DataDate monthEnd =
        AfxGetCompanyInfo()->GetFiscalPeriodClosingDate(row->FiscalYear, row->FiscalPeriod);
    if (!monthEnd.IsEmpty() && !last.IsEmpty() && monthEnd.Compare(last) < 0) last = monthEnd;
    if (first.IsEmpty() || last.IsEmpty()) return DataMon();

    erp::TPurchaseDocDetail line;
    const auto* plan = AddOnFieldsOf<tradetables::TPianoPurchaseDocDetailAddOn>(&line);
    const auto* values = AddOnFieldsOf<cratestables::TPurchaseDocDetailAddOn>(&line);
    if (!plan || !values) return DataMon();
    SqlTable table(&line);
    table.Open(false, false, true);
    table.SelectAll();
    table.AddFilterParam(line.Item, "P1");
    table.AddFilterParam(line.DocumentType, "P2");
    table.AddFilterParam(line.DocumentDate, "P3", ">=");
    table.AddFilterParam(line.DocumentDate, "P4", "<=");
    table.SetParamValue("P1", row->Item);
    table.SetParamValue("P2", DataEnum(erp::enums::PurchaseDocBillOfLading));
    table.SetParamValue("P3", first);
    table.SetParamValue("P4", last);
    double total = 0.0;
    // The opening quantity is in the item's base unit: each line's quantity is added in it (a
    // line in a unit that does not convert is left out); a line without quantity was charged
    // nothing and adds nothing.
    DataQty quantity(0.0);
    erp::ConversionsUoM units(m_pDocument);
    units.LoadProporzioni(row->Item);
    for (table.Query(); !table.IsEOF(); table.MoveNext()) {
        DataQty inBase(0.0);
        if (!units.AddQuantity(inBase, units.GetBaseUoM(), line.Qty.GetValue(), line.UoM)) continue;
        quantity = DataQty(quantity.GetValue() + inBase.GetValue());
        const double baseUnits = tradeparts::PurchaseLineCost::BaseUnits(units, line.UoM);
        total += erp::CCurrencyManager::RoundOff(
            CalculateNet(values, plan->CommDiscountAmount, baseUnits).GetValue() *
            inBase.GetValue());
    }
    table.Close();
    const auto* costs = AddOnFieldsOf<tradetables::TItemsFiscalDataAddOn>(row);
    const double divisor = row->OpeningQty.GetValue() + quantity.GetValue();
    if (std::fabs(divisor) < DataQty::Epsilon || !costs) return DataMon();
    return DataMon((costs->InBookInvValueNet.GetValue() + total) / divisor);
}

}  // namespace tradepurchaseshooks
