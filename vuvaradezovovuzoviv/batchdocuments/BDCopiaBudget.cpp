/*
 * Carries customers' yearly budget rows from one fiscal year into another in two steps.
 * OnBatchExecute reads the enabled customers, narrows them by the chosen ranges and lists those
 * with rows in the old year and none in the new one; the user ticks rows, and OnCopiaBudget copies
 * the ticked customers inside one transaction. The list m_pList joins the two steps, so the
 * listing has to run first. HasRows is the test both steps share: the copy asks it again for each
 * ticked customer, as the tables may have changed since the listing.
 */
#include "vuvaradezovovuzoviv/batchdocuments/BDCopiaBudget.h"

#include <exception>
#include <vector>

#include "erp/core/HKLCompanyFiscalYears.h"
#include "erp/core/HKLCustSupp.h"
#include "erp/core/HKLCustomerCtg.h"
#include "erp/core/HKLSalesPeople.h"
#include "erp/core/HostEnums.h"
#include "erp/core/TCustSupp.h"
#include "erp/core/TCustSuppCustomerOptions.h"
#include "erp/core/TRCustSuppCustomerOptions.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTBContext.h"
#include "tbges/CTransactionScope.h"
#include "tbges/CompanyInfo.h"
#include "tbges/DBTObject.h"
#include "tbges/NothingDone.h"
#include "tboledb/SqlTable.h"
#include "vuvaradezovovuzoviv/batchdocuments/DBTCopiaBudget.h"
#include "vuvaradezovovuzoviv/batchdocuments/PactBatchesIds.h"
#include "vuvaradezovovuzoviv/batchdocuments/SelectDeselectToolBar.h"
#include "vuvaradezovovuzoviv/dbl/TCustomerBudget.h"

namespace pactbatches {

using pacttables::TCustomerBudget;

IMPLEMENT_DYNCREATE(BDCopiaBudget, CAbstractFormDoc)

namespace {

// Both ends belong to the range, and codes compare as text: from "A" to "C" takes "A", "B" and "C"
// but not "CA", which sorts after "C". An empty value sorts before any non-empty start, so it
// falls outside.
bool InRange(const DataStr& value, const DataStr& from, const DataStr& to) {
    return !(value.GetString() < from.GetString()) && !(to.GetString() < value.GetString());
}

}  // namespace

BDCopiaBudget::BDCopiaBudget() {
    SetBatch();
    NewFiscalYear = AfxGetCompanyInfo()->GetFiscalYearNo();
    // The proposal is the company's current year as the target and the year before as the source:
    // with 2024 current, rows go from 2023 to 2024. Both fields stay separate, so the two years
    // need not be adjacent.
    OldFiscalYear = static_cast<int>(NewFiscalYear) - 1;
    for (DataStr* code : {&FromSupp, &ToSupp, &FromAgente, &ToAgente, &FromCategoria, &ToCategoria})
        code->SetUpperCase();
    // The three ranges share two handlers; each lambda binds the flags, codes and lookup of its
    // own range. The lookups are read when the event fires, not here, where they are still null
    // until OnAttachData creates them.
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_COPIA_CUSTOMER_SEL,
                 [this] { OnRangeChanged(AllCustomer, CustomerSel, FromSupp, ToSupp); })
        .Control(EN_VALUE_CHANGED, IDC_COPIA_AGENTE_SEL,
                 [this] { OnRangeChanged(AllAgente, AgenteSel, FromAgente, ToAgente); })
        .Control(EN_VALUE_CHANGED, IDC_COPIA_CATEGORIA_SEL,
                 [this] { OnRangeChanged(AllCategoria, CategoriaSel, FromCategoria, ToCategoria); })
        .Control(EN_VALUE_CHANGED, IDC_COPIA_FROM_SUPP,
                 [this] { OnFromChanged(FromSupp, ToSupp, m_pHKLToSupp); })
        .Control(EN_VALUE_CHANGED, IDC_COPIA_FROM_AGENTE,
                 [this] { OnFromChanged(FromAgente, ToAgente, m_pHKLToAgente); })
        .Control(EN_VALUE_CHANGED, IDC_COPIA_FROM_CATEGORIA,
                 [this] { OnFromChanged(FromCategoria, ToCategoria, m_pHKLToCategoria); })
        .Command(IDC_COPIA_BUDGET, [this] { OnCopiaBudget(); })
        .Command(ID_COPIA_SELEZIONA_DESELEZIONA, [this] { OnSelectDeselect(); });
}

// Defined here, where DBTCopiaBudget is a complete type: the header only declares it, and
// destroying the unique_ptr that holds it needs the full definition.
BDCopiaBudget::~BDCopiaBudget() = default;

bool BDCopiaBudget::OnAttachData() {
    SetFormTitle(_TB("Copia Budget di fine Anno"));
    m_pList = std::make_unique<DBTCopiaBudget>(this);
    m_pHKLFromSupp = new erp::HKLCustSupp;
    m_pHKLToSupp = new erp::HKLCustSupp;
    m_pHKLFromAgente = new erp::HKLSalesPeople;
    m_pHKLToAgente = new erp::HKLSalesPeople;
    m_pHKLOldYear = new erp::HKLCompanyFiscalYears;
    m_pHKLNewYear = new erp::HKLCompanyFiscalYears;
    m_pHKLFromCategoria = new erp::HKLCustomerCtg;
    m_pHKLToCategoria = new erp::HKLCustomerCtg;
    for (erp::HKLCustSupp* lookup : {m_pHKLFromSupp, m_pHKLToSupp}) lookup->SetSelCustSupp(0);
    for (HotKeyLink* lookup : std::initializer_list<HotKeyLink*>{
             m_pHKLFromSupp, m_pHKLToSupp, m_pHKLFromAgente, m_pHKLToAgente, m_pHKLOldYear,
             m_pHKLNewYear, m_pHKLFromCategoria, m_pHKLToCategoria}) {
        lookup->EnableAddOnFly(false);
        // A typed code has to exist in its table; the two year lookups are released from this rule
        // after the loop.
        lookup->MustExistData(true);
        AttachHotLink(lookup);
    }
    // A company that keeps no fiscal years works by calendar years: any year is typed.
    m_pHKLOldYear->MustExistData(false);
    m_pHKLNewYear->MustExistData(false);
    // Starts the document in the state that matches its flags: no range chosen, so the range codes
    // are empty and locked.
    DisableControlsForBatch();
    return true;
}

// Puts the three selections back to "all". Flags, codes and read-only state are set together,
// because OnBatchExecute refuses a chosen range with an empty end and OnRangeChanged unlocks the
// codes only when its flag is set.
void BDCopiaBudget::DisableControlsForBatch() {
    for (DataBool* all : {&AllCustomer, &AllAgente, &AllCategoria}) *all = true;
    for (DataBool* selected : {&CustomerSel, &AgenteSel, &CategoriaSel}) *selected = false;
    for (DataStr* code :
         {&FromSupp, &ToSupp, &FromAgente, &ToAgente, &FromCategoria, &ToCategoria}) {
        code->Clear();
        code->SetAlwaysReadOnly(true);
    }
}

void BDCopiaBudget::OnRangeChanged(DataBool& all, const DataBool& selected, DataStr& from,
                                   DataStr& to) {
    // The "selected" flag decides and "all" is derived from it, so the two can never both hold
    // after this call.
    all = !selected;
    if (all) {
        // Going back to "all" drops the codes, so choosing the range again starts from empty ends
        // instead of old ones.
        from.Clear();
        to.Clear();
    }
    from.SetAlwaysReadOnly(!selected);
    to.SetAlwaysReadOnly(!selected);
    UpdateDataView();
}

void BDCopiaBudget::OnFromChanged(const DataStr& from, DataStr& to, HotKeyLink* toLookup) {
    // Only an empty end is filled, which makes a single code a range of one: typing "C001" as the
    // start gives "C001" to "C001". An end already present is kept, even when it now sorts before
    // the start.
    if (to.IsEmpty()) {
        to = from;
        if (toLookup) toLookup->FindRecord(&to);
    }
    UpdateDataView();
}

void BDCopiaBudget::OnSelectDeselect() {
    // Every row takes the same new value, whatever its own tick was. With m_bSelectAll false the
    // press ticks them all and the flag turns true; the next press unticks them.
    for (int i = 0; i < m_pList->GetSize(); ++i) m_pList->GetRow(i)->l_Sel = !m_bSelectAll;
    m_bSelectAll = !m_bSelectAll;
    SetBitmapSelDesel();
    UpdateDataView();
}

void BDCopiaBudget::SetBitmapSelDesel() {
    ShowSelectDeselectImage(GetMasterFrame(), ID_COPIA_SELEZIONA_DESELEZIONA, m_bSelectAll);
}

void BDCopiaBudget::Error(const std::string& text) {
    GetMessages()->Add(text, CDiagnostic::TYPE_ERROR);
}

// Tells whether the customer has at least one budget row in that year. One column and one row are
// enough for the answer, so the cost does not grow with the number of rows.
bool BDCopiaBudget::HasRows(const std::string& customer, const DataInt& fiscalYear) {
    TCustomerBudget row;
    SqlTable table(&row, GetReadOnlySqlSession());
    table.Open();
    table.Select(row.Line);
    table.AddFilterKey(row.Customer, "P1", DataStr(customer));
    table.AddFilterKey(row.FiscalYear, "P2", fiscalYear);
    table.SetMaxRows(1);
    table.Query();
    return !table.IsEOF();
}

void BDCopiaBudget::OnBatchExecute() {
    // The former list and messages go first, before the checks, so a refused run leaves no
    // customers of an earlier selection to copy.
    m_pList->RemoveAll();
    GetMessages()->ClearMessages();
    // Both years are required, and both ends of each range that is switched on; the ends of a
    // range left at "all" are not looked at.
    if (NewFiscalYear.IsEmpty() || OldFiscalYear.IsEmpty() ||
        (CustomerSel && (FromSupp.IsEmpty() || ToSupp.IsEmpty())) ||
        (AgenteSel && (FromAgente.IsEmpty() || ToAgente.IsEmpty())) ||
        (CategoriaSel && (FromCategoria.IsEmpty() || ToCategoria.IsEmpty()))) {
        Error(_TB("Dati essenziali Mancanti.\n"));
        return;
    }
    try {
        erp::TCustSupp customer;
        SqlTable table(&customer, GetReadOnlySqlSession());
        table.Open();
        table.SelectAll();
        // The customer range goes into the query itself. Category and salesperson are in the
        // options table, so they are tested row by row in the loop.
        if (CustomerSel) {
            table.AddFilterKey(customer.CustSupp, "P1", FromSupp, ">=");
            table.AddFilterKey(customer.CustSupp, "P2", ToSupp, "<=");
        }
        table.AddFilterKey(customer.CustSuppType, "P3", DataEnum(erp::enums::CustSuppCustomer));
        table.AddFilterKey(customer.Disabled, "P4", DataBool(false));
        table.AddSortColumn(customer.CustSupp);
        table.Query();
        erp::TRCustSuppCustomerOptions options(this);
        // Stands in for a customer without options, so the range tests below read empty fields
        // instead of needing a second path.
        const erp::TCustSuppCustomerOptions noOptions;
        for (; !table.IsEOF(); table.MoveNext()) {
            // A customer entered without its options (they are written when one of their
            // fields is first typed) has no category nor salesperson: listed unless one of
            // those ranges is asked for.
            const bool hasOptions =
                options.FindRecord(customer.CustSuppType, customer.CustSupp) == TableReader::FOUND;
            const erp::TCustSuppCustomerOptions& option =
                hasOptions ? *options.GetRecord() : noOptions;
            // With a category range from "A" to "C", a customer without options has an empty
            // category and is left out; with no range asked, the test is skipped and he goes on.
            if (CategoriaSel && !InRange(option.Category, FromCategoria, ToCategoria)) continue;
            if (AgenteSel && !InRange(option.Salesperson, FromAgente, ToAgente)) continue;
            const std::string code = customer.CustSupp.GetString();
            // The new year is tested first: a customer who already has rows there is reported,
            // whether or not he has old ones. One who merely lacks rows in the old year is passed
            // over silently below.
            if (HasRows(code, NewFiscalYear)) {
                GetMessages()->Add(
                    cwsprintf(
                        _TB("Budget del cliente %s già presente nel nuovo esercizio.\n").c_str(),
                        code.c_str()),
                    CDiagnostic::TYPE_WARNING);
                continue;
            }
            if (!HasRows(code, OldFiscalYear)) continue;
            auto* row = dynamic_cast<TCopiaBudget*>(m_pList->AddRecord());
            if (!row) continue;
            row->CustSupp = customer.CustSupp;
            row->CompanyName = customer.CompanyName;
        }
    } catch (const std::exception& error) {
        Error(cwsprintf(_TB("Errore leggendo la tabella {0-%s}").c_str(), "ERP_CustSupp") + " " +
              error.what());
    }
    // An empty list is reported only when nothing else went wrong; after a reading error the error
    // already explains it.
    if (!GetMessages()->ErrorFound())
        NothingDone(*GetMessages(), m_pList->GetSize(),
                    cwsprintf(_TB("Nessun cliente selezionato ha un budget dell'esercizio %d da "
                                  "copiare nell'esercizio %d.\n")
                                  .c_str(),
                              static_cast<int>(OldFiscalYear), static_cast<int>(NewFiscalYear)));
    ShowMessages();
    // The rows just listed have not been ticked by the button, so its next press has to tick them.
    m_bSelectAll = false;
    UpdateDataView();
}

// What the listing found is shown to the user; an error stays, so the run is known failed.
void BDCopiaBudget::ShowMessages() {
    CDiagnostic* messages = GetMessages();
    // The box is for warnings and notes only. Messages with an error among them are neither shown
    // nor cleared here.
    if (messages->IsEmpty() || messages->ErrorFound()) return;
    std::string text;
    for (const auto& message : messages->GetMessages()) text += message.text;
    AfxTBMessageBox(text, 0);
    messages->ClearMessages();
}

bool BDCopiaBudget::CopyCustomerBudget(const std::string& customer) {
    // Checked again at the copy: another user may have given the customer the new year's rows.
    if (HasRows(customer, NewFiscalYear)) {
        GetMessages()->Add(
            cwsprintf(_TB("Budget del cliente %s già presente nel nuovo esercizio.\n").c_str(),
                      customer.c_str()),
            CDiagnostic::TYPE_WARNING);
        return false;
    }
    // The list was made before the copy: the rows it found may have been deleted since, and a
    // customer copied without them would be counted as copied with nothing stored.
    if (!HasRows(customer, OldFiscalYear)) {
        GetMessages()->Add(
            cwsprintf(_TB("Budget del cliente %s dell'esercizio %d cambiato dopo l'elenco: %s.\n")
                          .c_str(),
                      customer.c_str(), static_cast<int>(OldFiscalYear),
                      DBTObject::kChangedByAnotherUser),
            CDiagnostic::TYPE_WARNING);
        return false;
    }
    // Source and copy are two separate records, each bound to its own table: moving to the next
    // source row must not disturb the row being written, and the reading session stays apart from
    // the updating one.
    TCustomerBudget source;
    SqlTable rows(&source, GetReadOnlySqlSession());
    rows.Open();
    rows.SelectAll();
    rows.AddFilterKey(source.Customer, "P1", DataStr(customer));
    rows.AddFilterKey(source.FiscalYear, "P2", OldFiscalYear);
    rows.AddSortColumn(source.HigherQuota);
    rows.Query();
    TCustomerBudget copy;
    SqlTable target(&copy, GetUpdatableSqlSession());
    target.Open(true);
    for (; !rows.IsEOF(); rows.MoveNext()) {
        // The new row is opened before its fields are filled, and Update stores it; each source
        // row goes through the whole cycle.
        target.AddNew();
        // The line number is kept, so within the customer the rows of the new year carry the same
        // numbers as those of the old.
        copy.Line = source.Line;
        copy.Customer = source.Customer;
        copy.CalculationType = source.CalculationType;
        copy.Code = source.Code;
        copy.CalcuCode = source.CalcuCode;
        copy.Description = source.Description;
        copy.BudgetType = source.BudgetType;
        copy.HigherQuota = source.HigherQuota;
        copy.Discount1 = source.Discount1;
        copy.Discount2 = source.Discount2;
        copy.DiscountFormula = source.DiscountFormula;
        copy.DiscountValue = source.DiscountValue;
        copy.ExtraPrize = source.ExtraPrize;
        copy.IsConcession = source.IsConcession;
        copy.Item = source.Item;
        copy.FileNotes = source.FileNotes;
        // The one field that does not come from the source row. The totals and the earned budget
        // are not copied, since they belong to the sales of the old year.
        copy.FiscalYear = NewFiscalYear;
        target.Update();
    }
    return true;
}

// One transaction: the copy stores every ticked customer's rows, or none.
void BDCopiaBudget::OnCopiaBudget() {
    GetMessages()->ClearMessages();
    CTransactionScope transaction(*GetTBContext());
    if (!transaction.IsOpen()) {
        Error(_TB("Impossibile aprire una nuova transazione."));
        return;
    }
    // Two counts, because an empty result has two causes: no row was ticked, or none of the ticked
    // customers could be copied. With 3 ticked and 1 refused, copied is 2 and the run goes on to
    // commit.
    int ticked = 0;
    int copied = 0;
    try {
        for (int i = 0; i < m_pList->GetSize(); ++i) {
            const TCopiaBudget* row = m_pList->GetRow(i);
            if (!row || !row->l_Sel) continue;
            ++ticked;
            if (CopyCustomerBudget(row->CustSupp.GetString())) ++copied;
        }
    } catch (const std::exception& error) {
        // An exception on any customer undoes the rows written for those before him.
        transaction.Rollback();
        Error(cwsprintf(_TB("Errore leggendo la tabella {0-%s}").c_str(), "QV_CustomerBudget") +
              " " + error.what());
        return;
    }
    // A copy of nothing is no copy done: the run fails saying why.
    if (NothingDone(*GetMessages(), ticked, _TB("Non ci sono clienti selezionati.\n")) ||
        NothingDone(*GetMessages(), copied,
                    cwsprintf(_TB("Nessun budget copiato: nessun cliente selezionato ha righe "
                                  "dell'esercizio %d senza righe dell'esercizio %d.\n")
                                  .c_str(),
                              static_cast<int>(OldFiscalYear), static_cast<int>(NewFiscalYear))))
        return;
    if (!transaction.Commit()) {
        Error(_TB("Impossibile aprire una nuova transazione."));
        return;
    }
    GetMessages()->Add(_TB("OPERAZIONE CONCLUSA.\n"), CDiagnostic::TYPE_INFO);
    // Emptied only after the commit: the copied customers now have rows in the new year and would
    // be refused if copied again. After a failure the list stays, with its ticks.
    m_pList->RemoveAll();
    UpdateDataView();
}

}  // namespace pactbatches
