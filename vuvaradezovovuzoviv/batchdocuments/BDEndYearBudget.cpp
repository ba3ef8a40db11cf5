/*
 * Computes the customers' year-end budget rebates and, on request, turns them into credit notes.
 * CalcolaBudget takes each selected customer through CaricaAmbiti, which collects the scopes of
 * his budget rows, AccumulaDocumenti, which adds the period's sale lines to them, and
 * VerificaSoglie, which stores and lists the rows whose threshold is reached. Before it commits,
 * ReadListedCustomers keeps the state of the data, so that EseguiDocumento can later refuse ticked
 * customers whose data changed. Esegui needs the list CalcolaBudget filled. m_Scopes holds one
 * customer at a time, while m_Items and m_pQueries serve a whole run.
 */
#include "vuvaradezovovuzoviv/batchdocuments/BDEndYearBudget.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>

#include "erp/core/HKLAccountingTemplatesByTaxSign.h"
#include "erp/core/HKLCompanyFiscalYears.h"
#include "erp/core/HKLCustSupp.h"
#include "erp/core/HKLIntraTaxJournals.h"
#include "erp/core/HKLPaymentTerms.h"
#include "erp/core/HKLTaxJournals.h"
#include "erp/core/HostEnums.h"
#include "erp/core/TCustSupp.h"
#include "erp/core/TRCustSupp.h"
#include "erp/items/ConversionsUoM.h"
#include "erp/items/HKLItemsByGoodType.h"
#include "erp/items/HKLItemsForRadarSales.h"
#include "erp/items/TRItems.h"
#include "erp/sales/ADMSaleDocObj.h"
#include "erp/sales/CCurrencyManager.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TCustomerInfo.h"
#include "qvserver/dbl/TRCalicoreDefault.h"
#include "qvserver/dbl/TRCustomerInfo.h"
#include "qvserver/dbl/TSaleDocDetailAddOn.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/CWizardFormView.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTBContext.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/CTransactionScope.h"
#include "tbges/CompanyInfo.h"
#include "tbges/DBTObject.h"
#include "tbges/NothingDone.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlTable.h"
#include "tboledb/SqlText.h"
#include "tbwoormviewer/CWoormInfo.h"
#include "vuvaradezovovuzoviv/batchdocuments/BudgetFineAnnoReport.h"
#include "vuvaradezovovuzoviv/batchdocuments/DBTEndYearBudget.h"
#include "vuvaradezovovuzoviv/batchdocuments/PactBatchesIds.h"
#include "vuvaradezovovuzoviv/batchdocuments/SelectDeselectToolBar.h"
#include "vuvaradezovovuzoviv/dbl/PactEnums.h"
#include "vuvaradezovovuzoviv/dbl/TAdvertisingItems.h"
#include "vuvaradezovovuzoviv/dbl/TBudgetControl.h"
#include "vuvaradezovovuzoviv/dbl/TRVuvaradEzovovuzovivDefault.h"
#include "vuvaradezovovuzoviv/dbl/TUBudgetControl.h"

namespace pactbatches {

using erp::TSaleDoc;
using erp::TSaleDocDetail;
using pacttables::TCustomerBudget;

IMPLEMENT_DYNCREATE(BDEndYearBudget, CAbstractFormDoc)

namespace {

constexpr const char* kNoTransaction =
    "Impossibile aprire una nuova transazione.\nDocumento non movimentato";

// a reaches b: above it, or within the epsilon of its kind.
bool Reaches(double total, double quota, double epsilon) {
    // The totals are sums of doubles, which can end a hair under the exact figure: a total of
    // 999.9999999 has to reach a quota of 1000. The caller passes the epsilon of quantities or of
    // money to match what it compares.
    return total > quota || std::fabs(total - quota) < epsilon;
}

}  // namespace

// A customer of the selection, with what the computation reads of its extra data.
struct BDEndYearBudget::Customer {
    std::string code;
    std::string companyName;
    // When true, each reached row of a scope earns; when false, only the highest reached one does.
    // VerificaSoglie applies it.
    bool isBands = false;
};

// The defaults record exists from the start, so m_pDefaults can be read without a null test even
// if OnInitDocument finds no stored defaults.
BDEndYearBudget::BDEndYearBudget() : m_pDefaults(std::make_unique<hubtables::TCalicoreDefault>()) {
    SetBatch();
    FromCustomer.SetUpperCase();
    ToCustomer.SetUpperCase();
    Item.SetUpperCase();
    PymtTerm.SetUpperCase();
    Template.SetUpperCase();
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_BUDGET_YEAR, [this] { OnYearChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_BUDGET_CUSTOMER_SEL, [this] { OnCustomerSelChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_BUDGET_ALL_CUSTOMER, [this] { OnCustomerSelChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_BUDGET_FROM_CUSTOMER, [this] { OnFromCustomerChanged(); })
        .Command(ID_SELEZIONA_DESELEZIONA, [this] { OnSelezionaDeseleziona(); });
}

bool BDEndYearBudget::OnAttachData() {
    SetFormTitle(_TB("Budget di fine anno"));
    m_pList = std::make_unique<DBTEndYearBudget>(this);
    m_pHKLFrom = new erp::HKLCustSupp;
    m_pHKLTo = new erp::HKLCustSupp;
    for (erp::HKLCustSupp* lookup : {m_pHKLFrom, m_pHKLTo}) lookup->SetSelCustSupp(0);
    m_pHKLItem = new erp::HKLItemsByGoodType(1);
    m_pHKLPymtTerm = new erp::HKLPaymentTerms;
    m_pHKLYear = new erp::HKLCompanyFiscalYears;
    // Kept in a smart pointer and left out of the attaching loop below, unlike the other lookups;
    // it still takes the same two settings.
    m_pHKLTemplate = std::make_unique<erp::HKLAccountingTemplatesByTaxSign>();
    for (HotKeyLink* lookup : std::initializer_list<HotKeyLink*>{
             m_pHKLFrom, m_pHKLTo, m_pHKLItem, m_pHKLPymtTerm, m_pHKLYear, m_pHKLTemplate.get()}) {
        lookup->EnableAddOnFly(false);
        lookup->MustExistData(true);
    }
    // A company that keeps no fiscal years works by calendar years: any year is typed.
    m_pHKLYear->MustExistData(false);
    for (HotKeyLink* lookup : std::initializer_list<HotKeyLink*>{m_pHKLFrom, m_pHKLTo, m_pHKLItem,
                                                                 m_pHKLPymtTerm, m_pHKLYear})
        AttachHotLink(lookup);
    return true;
}

bool BDEndYearBudget::OnInitDocument() {
    DeleteButton(33143);
    DeleteButton(33144);
    // The year is set by code here, so OnYearChanged is called directly to bring the two dates in
    // line with it.
    year = AfxGetCompanyInfo()->GetFiscalYearNo();
    OnYearChanged();
    Printer = false;
    GeneraDoc = false;
    CustomerSel = false;
    AllCustomer = true;
    FromCustomer.SetAlwaysReadOnly(true);
    ToCustomer.SetAlwaysReadOnly(true);
    hubtables::TRCalicoreDefault defaults(this);
    // Copied into the member because the reader is local and ends with this method, while
    // LineValue needs the defaults during the computation.
    if (defaults.FindRecord() == TableReader::FOUND) *m_pDefaults = *defaults.GetRecord();
    // Leaving out the accessory costs can be chosen only where the defaults turn IsInlandDuty on.
    // This comes after the defaults are read, as it depends on them.
    NoAccisa.SetAlwaysReadOnly(!m_pDefaults->IsInlandDuty);
    NoAccisa = false;
    ScontoFinale = false;
    return true;
}

// Takes the credit note's item, template and payment term from the stored parameters. Without a
// parameters record the three fields stay as they are; CheckCreditNoteDefaults refuses empty ones
// later, when a note is really to be made.
void BDEndYearBudget::ReadDefaults() {
    pacttables::TRVuvaradEzovovuzovivDefault defaults(this);
    if (defaults.FindRecord() != TableReader::FOUND) return;
    Item = defaults.GetRecord()->ItemBudget;
    Template = defaults.GetRecord()->TemplateBudget;
    PymtTerm = defaults.GetRecord()->PymtTermBudget;
    // The three values were set by code, so each lookup is run by hand on its new code.
    m_pHKLItem->FindRecord(&Item);
    m_pHKLPymtTerm->FindRecord(&PymtTerm);
    m_pHKLTemplate->FindRecord(&Template);
}

// The budget rows are kept by fiscal year: the period is that year's.
void BDEndYearBudget::OnYearChanged() {
    const int fiscalYear = year;
    // Both dates are replaced on every change of year, whatever they held. The sales are counted
    // between them, while the budget rows are found by the year itself.
    StartDate = AfxGetCompanyInfo()->GetFiscalYearOpeningDate(fiscalYear);
    Endingdate = AfxGetCompanyInfo()->GetFiscalYearClosingDate(fiscalYear);
    UpdateDataView();
}

void BDEndYearBudget::OnCustomerSelChanged() {
    // Serves the events of both flags, but CustomerSel alone decides: AllCustomer is recomputed
    // from it, whichever control was changed.
    AllCustomer = !CustomerSel;
    if (AllCustomer) {
        FromCustomer.Clear();
        ToCustomer.Clear();
    }
    FromCustomer.SetAlwaysReadOnly(!CustomerSel);
    ToCustomer.SetAlwaysReadOnly(!CustomerSel);
    UpdateDataView();
}

void BDEndYearBudget::OnFromCustomerChanged() {
    // A start typed alone becomes a range of one customer. An end already typed is left, and
    // CheckSelections refuses it if it sorts before the start.
    if (ToCustomer.IsEmpty()) {
        ToCustomer = FromCustomer;
        m_pHKLTo->FindRecord(&ToCustomer);
    }
    UpdateDataView();
}

void BDEndYearBudget::OnSelezionaDeseleziona() {
    // All rows get the same value, the opposite of the flag: false ticks every row and turns the
    // flag true, and the next press unticks them.
    for (int i = 0; i < m_pList->GetSize(); ++i) m_pList->GetRow(i)->l_Sel = !m_bSelectAll;
    m_bSelectAll = !m_bSelectAll;
    SetBitmapSelDesel();
    UpdateDataView();
}

void BDEndYearBudget::SetBitmapSelDesel() {
    ShowSelectDeselectImage(GetMasterFrame(), ID_SELEZIONA_DESELEZIONA, m_bSelectAll);
}

// Tells the user at once and also records an error, so the refusal stays among the run's messages
// after the box is closed.
void BDEndYearBudget::Refuse(const std::string& text) {
    AfxTBMessageBox(text, 0);
    GetMessages()->Add(text, CDiagnostic::TYPE_ERROR);
}

// A selection that cannot run is an error of the run, not a note.
bool BDEndYearBudget::CheckSelections() {
    // The customer ends are required only when a range is chosen; with all customers they are
    // empty by rule.
    if (year.IsEmpty() || StartDate.IsEmpty() || Endingdate.IsEmpty() ||
        (CustomerSel && (FromCustomer.IsEmpty() || ToCustomer.IsEmpty()))) {
        Refuse(_TB("E' necessario compilare tutti i campi!"));
        return false;
    }
    // Equal ends pass, giving a period of one day or a range of one customer. Customer codes
    // compare as text, so "C10" to "C9" is in order while "C9" to "C10" is refused.
    if (Endingdate < StartDate ||
        (CustomerSel && ToCustomer.GetString() < FromCustomer.GetString())) {
        Refuse(_TB("La date iniziale è maggiore di quella finale!"));
        return false;
    }
    return true;
}

// The computation.

std::vector<BDEndYearBudget::Customer> BDEndYearBudget::EseguiQueryClientiBudget() {
    // Reads the whole selection into a vector before any computing starts, so this query is
    // finished when the queries of each customer run. The order by code becomes the order of the
    // list and of the credit notes.
    erp::TCustSupp customer;
    SqlTable table(&customer, GetReadOnlySqlSession());
    table.Open();
    table.SelectAll();
    table.AddFilterKey(customer.CustSuppType, "P1", DataEnum(erp::enums::CustSuppCustomer));
    table.AddFilterKey(customer.Disabled, "P2", DataBool(false));
    if (CustomerSel) {
        table.AddFilterKey(customer.CustSupp, "P4", FromCustomer, ">=");
        table.AddFilterKey(customer.CustSupp, "P5", ToCustomer, "<=");
    }
    table.AddSortColumn(customer.CustSupp);
    table.Query();
    std::vector<Customer> customers;
    hubtables::TRCustomerInfo info(this);
    for (; !table.IsEOF(); table.MoveNext()) {
        // Customers without their extra data, or kept out of the budgets, are never taken.
        if (info.FindRecord(customer.CustSupp) != TableReader::FOUND) continue;
        if (info.GetRecord()->DisableBudget) continue;
        // Plain values are kept, since both the table's record and the reader's move on to the
        // next customer.
        customers.push_back({customer.CustSupp.GetString(), customer.CompanyName.GetString(),
                             static_cast<bool>(info.GetRecord()->IsBands)});
    }
    return customers;
}

// The queries the computation asks of each customer: defined at the start of a run and run
// again for every customer, where defining them anew cost as much as their reading.
struct BDEndYearBudget::Queries {
    explicit Queries(BDEndYearBudget& run);
    // Each record is declared before the table bound to it. Members are destroyed in reverse
    // order, so a table never outlives the record it reads into.
    TCustomerBudget scope;
    std::unique_ptr<SqlTable> scopes;
    TSaleDocDetail line;
    std::unique_ptr<SqlTable> lines;
    TCustomerBudget threshold;
    std::unique_ptr<SqlTable> thresholds;
};

BDEndYearBudget::Queries::Queries(BDEndYearBudget& run) {
    scopes = std::make_unique<SqlTable>(&scope, run.GetReadOnlySqlSession());
    scopes->Open();
    scopes->SelectAll();
    // Only the names of the parameters are fixed here; CaricaAmbiti gives them the customer and
    // the year before each query.
    scopes->AddFilterParam(scope.Customer, "P1");
    scopes->AddFilterParam(scope.FiscalYear, "P2");
    scopes->AddSortColumn(scope.Customer);
    scopes->AddSortColumn(scope.Line);

    // These two records are never read into. They only supply table and column names, so the query
    // text follows their definitions.
    const TSaleDoc header;
    const pacttables::TBudgetControl control;
    lines = std::make_unique<SqlTable>(&line, run.GetReadOnlySqlSession());
    lines->Open();
    lines->SelectAll();
    const auto column = [&header](const DataObj& obj) { return header.GetColumnName(&obj); };
    lines->SetFilter(cwsprintf(
        R"(%s IN (SELECT "%s" FROM "%s" WHERE "%s" = ? AND "%s" = ? AND "%s" >= ? AND "%s" <= ? )"
        R"(AND "%s" IN (?, ?, ?, ?) AND "%s" NOT IN (SELECT "%s" FROM "%s")))",
        lines->GetColumnName(line.SaleDocId).c_str(), column(header.SaleDocId).c_str(),
        TSaleDoc::GetStaticName(), column(header.CustSuppType).c_str(),
        column(header.CustSupp).c_str(), column(header.DocumentDate).c_str(),
        column(header.DocumentDate).c_str(), column(header.DocumentType).c_str(),
        column(header.SaleDocId).c_str(), control.GetColumnName(&control.Document_Id).c_str(),
        pacttables::TBudgetControl::GetStaticName()));
    // The parameters are added in the order of the question marks: customer type, customer, first
    // and last date, then the four document types.
    lines->AddParam("P1", DataEnum(erp::enums::CustSuppCustomer));
    // The customer and the two dates hold empty values until AccumulaDocumenti sets P2, P3 and P4;
    // the other parameters stay the same for the whole run.
    lines->AddParam("P2", DataStr());
    lines->AddParam("P3", DataDate());
    lines->AddParam("P4", DataDate());
    lines->AddParam("P5", DataEnum(erp::enums::SaleDocInvoice));
    lines->AddParam("P6", DataEnum(erp::enums::SaleDocAccompanyingInvoice));
    lines->AddParam("P7", DataEnum(erp::enums::SaleDocCreditNote));
    lines->AddParam("P8", DataEnum(erp::enums::SaleDocReceipt));
    lines->AddFilterKey(line.SaleType, "P9", DataEnum(erp::enums::SaleTypeSale));
    const std::string lineType = lines->GetColumnName(line.LineType);
    lines->SetFilter(cwsprintf("(%s = ?) OR (%s = ?)", lineType.c_str(), lineType.c_str()));
    lines->AddParam("P10", DataEnum(erp::enums::SaleLineGoods));
    lines->AddParam("P11", DataEnum(erp::enums::SaleLineService));
    lines->AddFilterKey(line.Item, "P12", DataStr(""), "<>");
    lines->AddSortColumn(line.SaleDocId);
    lines->AddSortColumn(line.Line);

    // The one query of the three on the updatable session, because VerificaSoglie writes the
    // earned budget into the rows it reads.
    thresholds = std::make_unique<SqlTable>(&threshold, run.GetUpdatableSqlSession());
    thresholds->Open(true);
    thresholds->SelectAll();
    thresholds->AddFilterParam(threshold.Customer, "P1");
    thresholds->AddFilterParam(threshold.FiscalYear, "P2");
    thresholds->AddSortColumn(threshold.CalculationType);
    thresholds->AddSortColumn(threshold.Code);
    // Sorted downwards within each scope. VerificaSoglie relies on this: the first reached row it
    // meets is the highest, and an ascending order would pay customers without bands on their
    // lowest threshold.
    thresholds->AddSortColumn(threshold.HigherQuota, true);
}

// Defined after Queries, whose complete type is needed to destroy the pointer that holds it.
BDEndYearBudget::~BDEndYearBudget() = default;

// Reduces the customer's rows to their distinct pairs of calculation type and code, because
// several thresholds can share one total. Rows for BEER at 1000, BEER at 5000 and one for
// everything give two scopes, not three. No scope at all means no budget rows in that year.
void BDEndYearBudget::CaricaAmbiti(const std::string& customer) {
    m_Scopes.clear();
    const TCustomerBudget& row = m_pQueries->scope;
    SqlTable& table = *m_pQueries->scopes;
    table.SetParamValue("P1", DataStr(customer));
    table.SetParamValue("P2", year);
    table.Query();
    for (; !table.IsEOF(); table.MoveNext()) {
        bool known = false;
        for (const BudgetArrayElem& scope : m_Scopes)
            known =
                known || (scope.calculationType == row.CalculationType && scope.code == row.Code);
        if (!known) m_Scopes.push_back({row.CalculationType, row.Code});
    }
}

// One non-empty cost of the four is enough.
bool BDEndYearBudget::HasAccessoryCosts(const hubtables::TSaleDocDetailAddOn& extra) {
    for (const DataMon* cost :
         {&extra.InlandDuty, &extra.MarkState, &extra.Transport, &extra.Conai})
        if (!cost->IsEmpty()) return true;
    return false;
}

// The value with which a line enters the totals, without the sign of its document. It starts from
// the taxable amount, which the two options of the run may replace or reduce.
double BDEndYearBudget::LineValue(const TSaleDocDetail& line) const {
    double value = line.TaxableAmount;
    const auto* extra = AddOnFieldsOf<hubtables::TSaleDocDetailAddOn>(&line);
    // The net value leaves out the accessory costs a line bears; a line that bears none (no
    // excise data, so no net value worked out) is worth its taxable amount.
    if (NoAccisa && m_pDefaults->IsInlandDuty && extra && HasAccessoryCosts(*extra)) {
        // NetGoods is taken per unit, so it is multiplied by the quantity: 2.50 on 10 pieces gives
        // 25.00. An empty quantity counts as 1, which leaves the 2.50 instead of wiping the line
        // out.
        const double qty = line.Qty.IsEmpty() ? 1.0 : static_cast<double>(line.Qty);
        value =
            erp::CCurrencyManager::RoundBaseCurrency(static_cast<double>(extra->NetGoods) * qty);
    }
    // Taken off last, so it applies to either base: 25.00 net with a share of 1.50 becomes 23.50.
    if (ScontoFinale) value -= static_cast<double>(line.FinalDiscountShare);
    return value;
}

// The lines of the customer's invoices, accompanying invoices, credit notes and receipts of the
// period, read in one query; each line carries its document's type. The credit notes the
// budgets themselves made (dated when made, often in the next year) are no sales: counting
// them would lower the next year's totals by last year's rebate.
void BDEndYearBudget::AccumulaDocumenti(const std::string& customer) {
    const TSaleDocDetail& line = m_pQueries->line;
    SqlTable& lines = *m_pQueries->lines;
    // Only these three change from one customer to the next; the types of document and line were
    // fixed when the query was built.
    lines.SetParamValue("P2", DataStr(customer));
    lines.SetParamValue("P3", StartDate);
    lines.SetParamValue("P4", Endingdate);
    lines.Query();
    for (; !lines.IsEOF(); lines.MoveNext()) {
        const ItemFacts& item = FactsOf(line.Item.GetString());
        // Only items the agreements know, and not kept out of the budgets.
        if (!item.counted) continue;
        // The line goes to every scope of m_Scopes it fits, so CaricaAmbiti must have filled them
        // for this same customer.
        AccumulaRiga(line, item, LineValue(line));
    }
}

// Read once per item and run: a year's lines name the same few items over and over.
const BDEndYearBudget::ItemFacts& BDEndYearBudget::FactsOf(const std::string& code) {
    // Items that do not count are remembered too, so a line naming them again costs no further
    // query.
    const auto known = m_Items.find(code);
    if (known != m_Items.end()) return known->second;
    ItemFacts facts;
    pacttables::TAdvertisingItems advertising;
    SqlTable items(&advertising, GetReadOnlySqlSession());
    items.Open();
    items.SelectAll();
    items.AddFilterKey(advertising.Item, "P1", DataStr(code));
    items.AddFilterKey(advertising.DisableBudget, "P2", DataBool(false));
    items.Query();
    // True only when the item has a row in the advertising items that is not disabled for budgets;
    // an item without any row does not count.
    facts.counted = !items.IsEOF();
    erp::TRItems item(this);
    // For an item that is not found, category and producer stay empty and the rest of the facts
    // are still kept.
    if (item.FindRecord(DataStr(code)) == TableReader::FOUND) {
        facts.commodityCtg = item.GetRecord()->CommodityCtg.GetString();
        facts.producer = item.GetRecord()->Producer.GetString();
    }
    // Shared, because the facts are copied into the map below: the copy points to the same loaded
    // conversions and they are not loaded twice.
    auto units = std::make_shared<erp::ConversionsUoM>(this);
    units->LoadProporzioni(DataStr(code));
    facts.units = std::move(units);
    return m_Items.emplace(code, facts).first->second;
}

// Brings a line to the item's base unit, so lines sold in different units can be added and
// compared with one threshold.
double BDEndYearBudget::BaseQuantity(const TSaleDocDetail& line, const ItemFacts& item) {
    const std::optional<double> factor =
        item.units ? item.units->GetBaseFactor(line.UoM) : std::optional<double>();
    // With a factor of 24 for a carton, 3 cartons count as 72.
    if (factor) return static_cast<double>(line.Qty) * *factor;
    // A line without unit, or of an item without units, counts as it stands. A unit the item
    // cannot convert counts so too, and the run says so: a threshold reached on it may be wrong.
    if (!line.Qty.IsEmpty() && !line.UoM.IsEmpty() && item.units && item.units->IsLoaded())
        GetMessages()->Add(
            cwsprintf(_TB("Articolo %s: l'unità di misura %s non si converte nell'unità base, la "
                          "quantità è contata com'è.")
                          .c_str(),
                      line.Item.GetString().c_str(), line.UoM.GetString().c_str()),
            CDiagnostic::TYPE_WARNING);
    return static_cast<double>(line.Qty);
}

void BDEndYearBudget::AccumulaRiga(const TSaleDocDetail& line, const ItemFacts& item,
                                   double value) {
    const double quantity = BaseQuantity(line, item);
    // Credit notes take away what the other documents add: an invoice line of 10 pieces worth 100
    // and a credit note line of 2 worth 20 leave 8 pieces and 80.
    const double sign = line.DocumentType == DataEnum(erp::enums::SaleDocCreditNote) ? -1.0 : 1.0;
    // The scopes are tested independently, so one line can count in several: a beer line adds to
    // the scope of its item, of its category, of its producer and of everything.
    for (BudgetArrayElem& scope : m_Scopes) {
        bool counts = false;
        // The type says what the scope's code is compared with: 0 takes every line, 1 the item, 2
        // the commodity category, 3 the producer. A line counts for no scope of another type.
        switch (scope.calculationType.GetItemValue()) {
            case 0:
                counts = true;
                break;
            case 1:
                counts = scope.code == line.Item;
                break;
            case 2:
                counts = EqualNoCase(scope.code.GetString(), item.commodityCtg);
                break;
            case 3:
                counts = EqualNoCase(scope.code.GetString(), item.producer);
                break;
            default:
                break;
        }
        if (!counts) continue;
        // Quantity and value are both summed for each scope, because its rows may set their
        // thresholds on either.
        scope.totQuantity += sign * quantity;
        scope.totValue += sign * value;
    }
}

// The customer's rows of the year in one query, each scope's from its highest threshold down.
void BDEndYearBudget::VerificaSoglie(const Customer& customer) {
    // This is the record bound to the table, not a copy: what CalcolaRigaBudget puts into it is
    // what Update stores.
    TCustomerBudget& row = m_pQueries->threshold;
    SqlTable& table = *m_pQueries->thresholds;
    table.SetParamValue("P1", DataStr(customer.code));
    table.SetParamValue("P2", year);
    table.Query();
    // Without bands, a scope earns on its highest reached row alone.
    std::vector<const BudgetArrayElem*> done;
    // Take rows at 5000 and 1000 on the same scope. A total of 1200 earns on the 1000 row only. A
    // total of 6000 earns on the 5000 row alone without bands, and on both rows with them.
    for (; !table.IsEOF(); table.MoveNext()) {
        // Points into m_Scopes, which is not changed while this loop runs, so the pointers kept in
        // done stay valid and identify a scope by its address.
        const BudgetArrayElem* scope = nullptr;
        for (const BudgetArrayElem& candidate : m_Scopes)
            if (candidate.calculationType == row.CalculationType && candidate.code == row.Code)
                scope = &candidate;
        if (!scope || std::find(done.begin(), done.end(), scope) != done.end()) continue;
        // Any budget type other than quantity is measured on value.
        const bool onQuantity = row.BudgetType == DataEnum(pacttables::kBudgetTypeQuantity);
        const bool reached = onQuantity
                                 ? Reaches(scope->totQuantity, row.HigherQuota, DataQty::Epsilon)
                                 : Reaches(scope->totValue, row.HigherQuota, DataMon::Epsilon);
        if (!reached) continue;
        // The row is put in edit before the computation fills it; Update then writes it within the
        // transaction CalcolaBudget opened.
        table.Edit();
        CalcolaRigaBudget(customer, *scope, row);
        table.Update();
        if (!customer.isBands) done.push_back(scope);
    }
}

// Works out what one reached row earns, adds it to the list and fills the same figures into the
// budget row, which the caller stores. The rebate is taken on the scope's whole total, not on the
// part above the threshold.
void BDEndYearBudget::CalcolaRigaBudget(const Customer& customer, const BudgetArrayElem& scope,
                                        TCustomerBudget& row) {
    const double v = scope.totValue;
    const double q = scope.totQuantity;
    double budget = 0;
    // The formula only says whether percentages apply; the figures come from Discount1 and
    // Discount2. The second works on what the first leaves: 1000 at 10 and 5 gives 100 plus 5% of
    // 900, so 145 and not 150.
    if (!row.DiscountFormula.IsEmpty()) {
        const double first = v * static_cast<double>(row.Discount1) / 100;
        budget = row.Discount2.IsEmpty()
                     ? first
                     : first + (v - first) * static_cast<double>(row.Discount2) / 100;
    }
    // An amount for each base unit, added to the percentages and not in place of them: 200 pieces
    // at 0.50 add 100 to the 145, making 245.
    if (!row.DiscountValue.IsEmpty()) budget += q * static_cast<double>(row.DiscountValue);
    // A row reached on quantity while the customer's returns outweigh his sales in value
    // earns nothing: a rebate is never a charge, and the other customers' run goes on.
    if (budget < 0) {
        budget = 0;
        GetMessages()->Add(
            cwsprintf(_TB("Cliente %s, soglia %s: il valore netto del periodo è negativo, il "
                          "premio è zero.")
                          .c_str(),
                      customer.code.c_str(), row.HigherQuota.FormatData().c_str()),
            CDiagnostic::TYPE_WARNING);
    }
    auto* listed = dynamic_cast<TEndYearBudget*>(m_pList->AddRecord());
    if (listed) {
        listed->Customer = DataStr(customer.code);
        listed->l_CompanyName = DataStr(customer.companyName);
        listed->BudgetType = row.BudgetType;
        listed->Code = row.Code;
        listed->Description = row.Description;
        listed->CalculationType = row.CalculationType;
        listed->HigherQuota = row.HigherQuota;
        listed->DiscountFormula = row.DiscountFormula;
        listed->DiscountValue = row.DiscountValue;
        // Listed beside the budget but not added to it here; AccumulaClienti adds the two when the
        // amount to credit is formed.
        listed->ExtraPrize = row.ExtraPrize;
        listed->IsConcession = row.IsConcession;
        listed->Item = row.Item;
        listed->TotQuantity = q;
        listed->TotTaxableAmount = v;
        listed->Budget = budget;
    }
    // The same figures go into the record being edited, so the list and the stored row agree,
    // including a budget brought up to zero.
    row.TotQuantity = q;
    row.TotTaxableAmount = v;
    row.Budget = budget;
}

// Runs the whole computation in one transaction. It returns true only when at least one threshold
// was reached and the commit succeeded; the list it leaves is what Esegui works on.
bool BDEndYearBudget::CalcolaBudget() {
    GetMessages()->ClearMessages();
    // A new computation makes an earlier finish void, so Esegui has to do its work again on the
    // new list.
    m_bEseguito = false;
    if (!CheckSelections()) return false;
    CTransactionScope transaction(*GetTBContext());
    if (!transaction.IsOpen()) {
        Message(_TB(kNoTransaction), CDiagnostic::TYPE_WARNING);
        return false;
    }
    m_pList->RemoveAll();
    // The item facts last for one run only, so a change to an item or its units is seen by the
    // next computation.
    m_Items.clear();
    try {
        // Built inside the try, so a failure while the queries are defined is reported like one
        // while they run.
        m_pQueries = std::make_unique<Queries>(*this);
        pacttables::TUBudgetControl control(this);
        for (const Customer& customer : EseguiQueryClientiBudget()) {
            m_Scopes.clear();
            // The year of a customer whose credit note is recorded is closed.
            if (control.FindRecord(DataStr(customer.code), year) == TableReader::FOUND) continue;
            // No budget rows for the year: nothing to reach.
            CaricaAmbiti(customer.code);
            // Without scopes nothing could be added up, so the customer's documents are not read
            // at all.
            if (m_Scopes.empty()) continue;
            AccumulaDocumenti(customer.code);
            VerificaSoglie(customer);
        }
    } catch (const std::exception& error) {
        // Both go together: the totals written so far are undone and the list is emptied, so it
        // shows no budget that was not stored.
        transaction.Rollback();
        m_pList->RemoveAll();
        GetMessages()->Add(error.what(), CDiagnostic::TYPE_ERROR);
        return false;
    }
    SetBitmapSelDesel();
    UpdateDataView();
    // A row is written only for a threshold reached, and listed with it: an empty list is a
    // computation that found nothing to do.
    if (NothingDone(*GetMessages(), m_pList->GetSize(),
                    cwsprintf(_TB("Nessun budget raggiunto: nessun cliente selezionato ha "
                                  "raggiunto una soglia del budget dell'esercizio %d dal %s al %s.")
                                  .c_str(),
                              static_cast<int>(year), StartDate.FormatData().c_str(),
                              Endingdate.FormatData().c_str())))
        return false;
    // Called after the totals have been written and before the commit, so the run's own writes are
    // part of what is kept and are not taken later for another user's change.
    ReadListedCustomers();
    return transaction.Commit();
}

// Keeps the rows behind the listed budgets, for ChosenCustomersAsRead to compare before credit
// notes are made. A customer with several reached thresholds appears in the vector once for each
// of them.
void BDEndYearBudget::ReadListedCustomers() {
    std::vector<DbValue> customers;
    for (int i = 0; i < m_pList->GetSize(); ++i)
        if (const TEndYearBudget* row = m_pList->GetRow(i))
            customers.push_back(row->Customer.GetDbValue());
    const TCustomerBudget budget;
    const pacttables::TBudgetControl control;
    const hubtables::TCustomerInfo info;
    const TSaleDoc header;
    const TSaleDocDetail line;
    // The documents the computation counts, as it selects them.
    const auto column = [&header](const DataObj& obj) {
        return QuoteSqlName(header.GetColumnName(&obj));
    };
    // Repeats the document conditions of the query in Queries; a type or date rule changed there
    // has to be changed here too, or changes in some counted documents would go unnoticed.
    const std::string documents = column(header.CustSuppType) + " = ? AND " +
                                  column(header.DocumentDate) + " >= ? AND " +
                                  column(header.DocumentDate) + " <= ? AND " +
                                  column(header.DocumentType) + " IN (?, ?, ?, ?)";
    // In the order of the question marks in the text above. The text and these values are used
    // twice, for the documents and inside the subquery for their lines.
    const std::vector<DbValue> documentParams = {
        DataEnum(erp::enums::CustSuppCustomer).GetDbValue(),
        StartDate.GetDbValue(),
        Endingdate.GetDbValue(),
        DataEnum(erp::enums::SaleDocInvoice).GetDbValue(),
        DataEnum(erp::enums::SaleDocAccompanyingInvoice).GetDbValue(),
        DataEnum(erp::enums::SaleDocCreditNote).GetDbValue(),
        DataEnum(erp::enums::SaleDocReceipt).GetDbValue()};
    const RowsAsRead::Filter ofYear = {
        {budget.GetColumnName(&budget.FiscalYear), year.GetDbValue()}};
    SqlConnection& connection = *GetTBContext()->GetConnection();
    // One entry for each table: budget rows, budget control, customer data, sale documents and
    // their lines. FirstChanged is given them all together.
    m_CustomersRead.assign(5, RowsAsRead());
    m_CustomersRead[0].Read(connection, budget.GetTableName(), ofYear,
                            budget.GetColumnName(&budget.Customer), customers);
    // Included so that a credit note recorded for a customer after the computation shows up as a
    // change.
    m_CustomersRead[1].Read(connection, control.GetTableName(),
                            {{control.GetColumnName(&control.FiscalYear), year.GetDbValue()}},
                            control.GetColumnName(&control.Customer), customers);
    m_CustomersRead[2].Read(connection, info.GetTableName(), {}, info.GetColumnName(&info.Customer),
                            customers);
    m_CustomersRead[3].Read(connection, header.GetTableName(), {},
                            header.GetColumnName(&header.CustSupp), customers,
                            {documents, documentParams});
    m_CustomersRead[4].Read(connection, line.GetTableName(), {}, line.GetColumnName(&line.Customer),
                            customers,
                            {QuoteSqlName(line.GetColumnName(&line.SaleDocId)) + " IN (SELECT " +
                                 column(header.SaleDocId) + " FROM " +
                                 QuoteSqlName(header.GetTableName()) + " WHERE " + documents + ")",
                             documentParams});
}

// Checks the ticked customers only; a change to one left unticked does not stop the run. It
// reports the customer and returns false at the first change.
bool BDEndYearBudget::ChosenCustomersAsRead() {
    std::vector<const TEndYearBudget*> chosen;
    std::vector<DbValue> customers;
    for (int i = 0; i < m_pList->GetSize(); ++i) {
        const TEndYearBudget* row = m_pList->GetRow(i);
        if (!row || !row->l_Sel) continue;
        // The two vectors grow together, so the position found in customers is also that of the
        // row in chosen, which gives the name for the message.
        chosen.push_back(row);
        customers.push_back(row->Customer.GetDbValue());
    }
    // Each table is asked once for them all; the first changed customer in the list is named.
    const std::optional<size_t> changed =
        RowsAsRead::FirstChanged(*GetTBContext()->GetConnection(), m_CustomersRead, customers);
    if (!changed) return true;
    GetMessages()->Add(
        cwsprintf(_TB("Cliente %s cambiato dopo il calcolo dei budget: %s.").c_str(),
                  chosen[*changed]->Customer.GetString().c_str(), DBTObject::kChangedByAnotherUser),
        CDiagnostic::TYPE_ERROR);
    return false;
}

// The credit notes.

std::vector<CustomerBudgetArrayElem> BDEndYearBudget::AccumulaClienti() {
    // Forms one amount for each customer from his ticked rows, so that he gets a single credit
    // note however many thresholds he reached.
    std::vector<CustomerBudgetArrayElem> customers;
    pacttables::TUBudgetControl control(this);
    for (int i = 0; i < m_pList->GetSize(); ++i) {
        const TEndYearBudget* row = m_pList->GetRow(i);
        // Rows marked as concession are listed and stored but never credited.
        if (!row || !row->l_Sel || row->IsConcession) continue;
        // A customer who already has a control record for the year is left out, so the same year
        // is not credited twice.
        if (control.FindRecord(row->Customer, year) == TableReader::FOUND) continue;
        const double amount =
            static_cast<double>(row->Budget) + static_cast<double>(row->ExtraPrize);
        bool known = false;
        for (CustomerBudgetArrayElem& element : customers) {
            if (element.customer != row->Customer.GetString()) continue;
            // A row with budget 145 and extra prize 50 gives 195; a second one worth 55 brings the
            // customer to 250.
            element.amount += amount;
            known = true;
        }
        // Added at the end, which keeps the customers in the order of the list.
        if (!known) customers.push_back({row->Customer.GetString(), amount});
    }
    return customers;
}

// Makes and saves one credit note and records it in the budget control. Each return of false comes
// with a text in failure, and it has to: EseguiDocumento takes an empty failure for success. The
// steps imitate a user filling the document, so each field is set before the handler that reacts
// to it.
bool BDEndYearBudget::CreditNote(const CustomerBudgetArrayElem& element, bool later,
                                 std::string& failure) {
    auto* note = dynamic_cast<erp::ADMSaleDocObj*>(
        AfxGetTbCmdManager()->RunADMDocument(erp::ADMSaleDocObj::admADMSaleDocObj, "BackGround",
                                             "ERP.Sales.Documents.CreditNote", this));
    if (!note || !note->GetDocument()) {
        failure = _TB("la nota di credito non può essere aperta");
        return false;
    }
    // Closes the note on every way out from here, early returns and exceptions included. It runs
    // after the last statement, so the document can still be read up to the end.
    struct Closer {
        erp::ADMSaleDocObj* note;
        ~Closer() { AfxGetTbCmdManager()->CloseADMDocument(note); }
    } closer{note};
    CAbstractFormDoc* document = note->GetDocument();
    document->ChangeReports("Document.ERP.Sales.Documents.CreditNote");
    const std::string description = _TB("Accredito Budget anno ") + std::to_string(year);
    auto* report = new CWoormInfo;
    // The last argument is false for the first note of the run and true for those after it.
    DescribeBudgetCreditNote(*report, element.customer, year, description, element.amount, later);
    note->SetWoormInfo(report);
    note->SetWarningOnEmptyValue(false);
    document->SetBatch(true);
    if (!note->ADMNewDocument()) {
        failure = _TB("la nota di credito non può essere aperta");
        return false;
    }
    // Of these switches only the fourth depends on the user, following the Printer choice.
    note->SetOperations(1, 1, 0, Printer ? 1 : 0, 0, 1, 0, 0, 0, 0, 0);
    note->SetConfirmOperations(0);
    note->SetAutomaticNumbering(true);
    TSaleDoc* header = note->GetHeader();
    header->CustSupp = DataStr(element.customer);
    erp::HKLCustSupp* customers = note->GetHKLCustSupp();
    if (customers && customers->FindRecord(&header->CustSupp) == TableReader::FOUND)
        note->DoCustomerChanged(customers);
    header->DocumentDate = AfxGetApplicationDate();
    // Both dates are the application date, not a date of the budget year; the year appears in the
    // line's description and in the control record.
    header->AccountingDate = header->DocumentDate;
    // Applied after the customer's handler, so nothing that handler puts on the header can replace
    // the chosen payment term and template.
    if (!note->DoPymtTermChanged(PymtTerm, false) || !note->DoAccTplChanged(Template, true)) {
        failure = _TB("condizioni di pagamento o modello non trovati");
        return false;
    }
    erp::HKLIntraTaxJournals journals;
    erp::HKLTaxJournals journal;
    journals.FindRecord(&header->TaxJournal);
    if (!note->DoJournalChanged(&journals, journal.GetRecord()->Description, header->TaxJournal)) {
        failure = _TB("registro IVA non trovato");
        return false;
    }
    TSaleDocDetail* line = note->AddaLine();
    if (!line) {
        failure = _TB("la nota di credito non prende righe");
        return false;
    }
    line->LineType = DataEnum(erp::enums::SaleLineService);
    line->Item = Item;
    erp::HKLItemsForRadarSales items;
    if (items.FindRecord(&line->Item) == TableReader::FOUND)
        note->DoItemChanged(line, &items, nullptr, false);
    // One piece at the full amount: 250 to credit becomes quantity 1 at 250. Quantity, price and
    // description are set after the item's handler, so they stand over whatever it proposed.
    line->Qty = 1;
    note->DoQuantityChanged(line, 0, 0, 0);
    line->UnitValue = element.amount;
    line->Description = DataStr(description);
    // Emptied after the item's handler and before the line is calculated, so no discount lowers
    // the amount credited.
    line->DiscountFormula.Clear();
    note->DoDiscountChanged(line);
    note->CalculateLine(line, 1, 0);
    line->SetStorable(true);
    // Comes after the line is calculated, since the payments depend on the document's total.
    note->PymtRecalculation(1, 1);
    if (!note->ADMSaveDocument()) {
        // All messages of the note are joined with "; " into one reason. If there are none, the
        // general text below is used, so failure is not left empty.
        for (const auto& message : document->GetMessages()->GetMessages())
            failure += (failure.empty() ? "" : "; ") + message.text;
        if (failure.empty()) failure = _TB("la nota di credito non è stata registrata");
        return false;
    }
    pacttables::TUBudgetControl control(this);
    // Written only when the customer has no record for the year yet; an existing one is not
    // overwritten.
    if (control.FindRecord(DataStr(element.customer), year) == TableReader::NOT_FOUND) {
        pacttables::TBudgetControl* row = control.GetRecord();
        row->Customer = DataStr(element.customer);
        row->FiscalYear = year;
        row->DocNo = header->DocNo;
        row->DocDate = header->AccountingDate;
        row->DocType = header->DocumentType;
        // Taken after the save. This id also keeps the note out of later computations, whose query
        // leaves out the documents named in the budget control.
        row->Document_Id = header->SaleDocId;
        control.UpdateRecord();
    }
    // Messages of a note that was saved are passed on too, so its warnings are not lost when it
    // closes.
    GetMessages()->Append(*document->GetMessages());
    return true;
}

// A credit note needs its line's item, its payment term and its template (which gives its tax
// journal): without them it would be stored half made, so the run is refused, naming what the
// parameters lack, before any note is made.
bool BDEndYearBudget::CheckCreditNoteDefaults() {
    std::string missing;
    // Each value is paired with the words that name it in the message. With item and template
    // empty, the message ends with "l'articolo, il modello".
    const std::pair<const DataStr*, const char*> needed[] = {
        {&Item, "l'articolo"},
        {&PymtTerm, "le condizioni di pagamento"},
        {&Template, "il modello"}};
    for (const auto& [value, name] : needed)
        if (value->IsEmpty()) missing += (missing.empty() ? "" : ", ") + _TB(name);
    if (missing.empty()) return true;
    Refuse(cwsprintf(_TB("Impossibile generare le note di credito: nei Parametri Accordi "
                         "Contrattuali mancano %s.")
                         .c_str(),
                     missing.c_str()));
    return false;
}

// Makes the credit notes for the ticked customers in one transaction: the first failure stops the
// loop and rolls back, so the notes made before it are not committed either. Nothing to credit for
// anybody counts as a failed run.
bool BDEndYearBudget::EseguiDocumento() {
    CTransactionScope transaction(*GetTBContext());
    if (!transaction.IsOpen()) {
        Message(_TB(kNoTransaction), CDiagnostic::TYPE_WARNING);
        GetMessages()->Add(_TB(kNoTransaction), CDiagnostic::TYPE_ERROR);
        return false;
    }
    // Under the write lock: a credit note is made on the totals the user saw, or not at all.
    if (!ChosenCustomersAsRead()) {
        transaction.Rollback();
        return false;
    }
    std::string failure;
    std::string customer;
    int made = 0;
    try {
        const std::vector<CustomerBudgetArrayElem> customers = AccumulaClienti();
        const bool anyNote =
            std::any_of(customers.begin(), customers.end(), [](const CustomerBudgetArrayElem& e) {
                // The same limit as in the loop below, on the absolute amount, so the defaults are
                // asked for exactly when some note will be attempted.
                return std::fabs(e.amount) >= DataMon::Epsilon;
            });
        if (anyNote && !CheckCreditNoteDefaults()) {
            transaction.Rollback();
            return false;
        }
        for (const CustomerBudgetArrayElem& element : customers) {
            // Kept outside the loop, so the final message can name the customer even when an
            // exception ended it.
            customer = element.customer;
            // Nothing to credit: a credit note without lines is no credit note.
            if (std::fabs(element.amount) < DataMon::Epsilon) {
                GetMessages()->Add(
                    cwsprintf(_TB("Cliente %s: nessun importo da accreditare.").c_str(),
                              customer.c_str()),
                    CDiagnostic::TYPE_WARNING);
                continue;
            }
            // The count goes up before the result is known: the first note is passed false and
            // those after it true. A failed note is counted as well, but then the run is rolled
            // back and the count is not used.
            if (!CreditNote(element, made++ > 0, failure)) break;
        }
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure.empty() &&
        NothingDone(*GetMessages(), made,
                    _TB("Nessuna nota di credito emessa: nessun cliente selezionato ha un importo "
                        "da accreditare.")))
        return false;
    // Success is the result of the commit, not just of the loop.
    if (failure.empty()) return transaction.Commit();
    transaction.Rollback();
    GetMessages()->Add(cwsprintf(_TB("Cliente %s: %s").c_str(), customer.c_str(), failure.c_str()),
                       CDiagnostic::TYPE_ERROR);
    return false;
}

bool BDEndYearBudget::Esegui() {
    // A second call after a successful one does nothing, so finishing twice does not make the
    // credit notes twice.
    if (m_bEseguito) return true;
    // Finished before its computation, the wizard has done nothing.
    if (NothingDone(*GetMessages(), m_pList->GetSize(),
                    _TB("Nessun budget calcolato: calcolare i budget prima di concludere.")))
        return false;
    // Without GeneraDoc the run ends here with the budgets alone, which CalcolaBudget has already
    // committed.
    if (GeneraDoc && !EseguiDocumento()) return false;
    // Set only after the documents succeeded, so a failed attempt can be repeated on the same
    // list.
    m_bEseguito = true;
    // Only closing remains.
    if (auto* wizard = dynamic_cast<CWizardFormView*>(GetFirstView())) {
        const bool pWnd = wizard->LeaveOnlyCancel(_TB("&Fine"));
        TB_ASSERT(pWnd, "BDEndYearBudget::Esegui");
    }
    return true;
}

void BDEndYearBudget::OnBatchExecute() {
    Esegui();
}

}  // namespace pactbatches
