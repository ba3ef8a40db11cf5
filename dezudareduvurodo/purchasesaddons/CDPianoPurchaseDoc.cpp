#include "dezudareduvurodo/purchasesaddons/CDPianoPurchaseDoc.h"

#include <cmath>
#include <exception>
#include <set>
#include <stdexcept>
#include <string>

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
    // The charges are per base unit, as the line's price takes them: a unit of `baseUnits` base
    // units bears them that many times. The floor is on the whole cost: charges can make up for
    // a discount above the net value.
    const double charges = values->Conai.GetValue() + values->InlandDuty.GetValue() +
                           values->MarkState.GetValue() + values->Transport.GetValue();
    const double net =
        values->NetGoods.GetValue() - commercialDiscount.GetValue() + charges * baseUnits;
    return DataMon(net < 0 ? 0.0 : net);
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
        costs->CostNet = values->PurchasePrice;
        costs->CostNetNet = CalculateNet(values, plan->CommDiscountAmount);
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

bool CDPianoPurchaseDoc::UpdateFiscalAddOn(bool newDocument) {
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
        WriteFiscalCosts(newDocument);
        if (transaction.Commit()) return true;
    } catch (const std::exception& e) {
        transaction.Rollback();
        m_pDocument->Message(e.what(), 2);
    }
    m_pDocument->Message("Costi netti degli articoli non aggiornati", 2);
    return false;
}

void CDPianoPurchaseDoc::WriteFiscalCosts(bool newDocument) {
    erp::TUItemsFiscalData fiscalData(m_pDocument);
    erp::TUItemSuppliers itemSuppliers(m_pDocument);
    if (!AddOnFieldsOf<tradetables::TItemsFiscalDataAddOn>(fiscalData.GetRecord()) ||
        !AddOnFieldsOf<tradetables::TItemSuppliersAddOn>(itemSuppliers.GetRecord()))
        return;
    const DataDate date = GetDocumentDate();
    // The cost before this document moves back once per item, at its first line.
    std::set<std::string> moved;
    const erp::DBTPurchaseDocDetail* lines = m_pDocument->GetLinesDBT();
    for (int i = 0; i < lines->GetSize(); ++i) {
        erp::TPurchaseDocDetail* line = lines->GetLine(i);
        const auto* plan = AddOnFieldsOf<tradetables::TPianoPurchaseDocDetailAddOn>(line);
        const auto* values = AddOnFieldsOf<cratestables::TPurchaseDocDetailAddOn>(line);
        if (!plan || !values) return;
        if (line->Item.IsEmpty()) continue;
        const DataMon net = CalculateNet(values, plan->CommDiscountAmount);
        // The month's row is made when the document is the item's first cost data of it.
        if (fiscalData.FindRecord(date, line->Item, DataStr(kEveryStorage), false) !=
                TableReader::FOUND &&
            !PrepareFiscalRow(fiscalData, date, line->Item))
            continue;
        erp::TItemsFiscalData* row = fiscalData.GetRecord();
        auto* costs = AddOnFieldsOf<tradetables::TItemsFiscalDataAddOn>(row);
        if (newDocument && moved.insert(line->Item.GetString()).second)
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
    SqlTable table(&earlier);
    table.Open(false, false, true);
    table.SelectAll();
    table.AddFilterParam(earlier.FiscalYear, "P1");
    table.AddFilterParam(earlier.Item, "P2");
    table.AddFilterParam(earlier.Storage, "P3");
    table.AddFilterParam(earlier.FiscalPeriod, "P4", "<");
    table.AddSortColumn(earlier.FiscalPeriod, true);
    table.SetParamValue("P1", year);
    table.SetParamValue("P2", item);
    table.SetParamValue("P3", DataStr(kEveryStorage));
    table.SetParamValue("P4", period);
    table.Query();
    const bool found = !table.IsEOF();
    table.Close();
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
        if (!units.AddQuantity(quantity, units.GetBaseUoM(), line.Qty.GetValue(), line.UoM))
            continue;
        const double baseUnits = units.GetBaseFactor(line.UoM).value_or(1.0);
        total += erp::CCurrencyManager::RoundOff(
            CalculateNet(values, plan->CommDiscountAmount, baseUnits).GetValue() *
            line.Qty.GetValue());
    }
    table.Close();
    const auto* costs = AddOnFieldsOf<tradetables::TItemsFiscalDataAddOn>(row);
    const double divisor = row->OpeningQty.GetValue() + quantity.GetValue();
    if (std::fabs(divisor) < DataQty::Epsilon || !costs) return DataMon();
    return DataMon((costs->InBookInvValueNet.GetValue() + total) / divisor);
}

}  // namespace tradepurchaseshooks
