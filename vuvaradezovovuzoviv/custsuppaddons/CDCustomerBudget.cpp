/*
 * Extends the customer document with the end-of-year budget rows: their row set, their lookups,
 * their tab and the reactions to edits. OnAttachData creates the lookups and the row set, and the
 * grid hands over its code control through SetCodeCtrl. Control events then reach the handlers,
 * which update the current row, rebuild its CalcuCode where scope or code counts, and mark the
 * customer as changed. OnBeforeOkTransaction can stop a save, and OnOkDelete clears the other
 * years' rows. The fiscal year is read once in the constructor and stays fixed for the object's
 * life.
 */
#include "vuvaradezovovuzoviv/custsuppaddons/CDCustomerBudget.h"

#include "erp/core/CDiscountEdit.h"
#include "erp/core/DCustomers.h"
#include "erp/core/HKLCompanyFiscalYears.h"
#include "erp/core/TCustSupp.h"
#include "erp/items/HKLCommodityCtg.h"
#include "erp/items/HKLItems.h"
#include "erp/items/HKLProducers.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CNamespaceEdit.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbges/AttachmentsFolder.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTBContext.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlText.h"
#include "vuvaradezovovuzoviv/custsuppaddons/CCustomerBudgetTabDlg.h"
#include "vuvaradezovovuzoviv/custsuppaddons/DBTCustomerBudget.h"
#include "vuvaradezovovuzoviv/custsuppaddons/PactPartiesHooksIds.h"
#include "vuvaradezovovuzoviv/dbl/PactEnums.h"
#include "vuvaradezovovuzoviv/dbl/TCustomerBudget.h"

namespace pactpartieshooks {

using pacttables::TCustomerBudget;

IMPLEMENT_DYNCREATE(CDCustomerBudget, CClientDoc)

CDCustomerBudget::CDCustomerBudget() : m_nFiscalYear(AfxGetCompanyInfo()->GetFiscalYearNo()) {
    auto& map = BeginMessageMap();
    map.Control(BEN_ROW_CHANGED, IDC_BUDGET_GRID, [this] { OnRigaBodyChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_BUDGET_DISCOUNT_FORMULA,
                 [this] { DoDiscountFormulaChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_BUDGET_CODE, [this] { DoCategoryChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_BUDGET_CALCULATION_TYPE,
                 [this] { DoCalculationTypeChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_BUDGET_TYPE, [this] { DoBudgetTypeChanged(); });
    // These fields feed no other field, so their change only marks the customer. A new editable
    // column needs an entry here or in the map above, or typing in it would not reach
    // OnBudgetChanged.
    for (const UINT id :
         {IDC_BUDGET_YEAR, IDC_BUDGET_HIGHER_QUOTA, IDC_BUDGET_DISCOUNT_VALUE,
          IDC_BUDGET_EXTRA_PRIZE, IDC_BUDGET_CONCESSION, IDC_BUDGET_ITEM, IDC_BUDGET_FILE})
        map.Control(EN_VALUE_CHANGED, id, [this] { OnBudgetChanged(); });
}

// The customer is not marked changed when it opens: only a change of its rows marks it.
bool CDCustomerBudget::OnAttachData() {
    m_pMasterDoc = dynamic_cast<erp::DCustomers*>(GetMasterDocument());
    // True is returned even without a customer document. The lookups and m_pDBT then stay null, so
    // other methods test m_pDBT or go through GetDBTCustomerBudgetRecord, which gives null in that
    // case.
    if (!TB_ASSERT(m_pMasterDoc, "CDCustomerBudget::OnAttachData")) return true;
    m_pHKLFiscalYears =
        dynamic_cast<erp::HKLCompanyFiscalYears*>(AttachHotLink(new erp::HKLCompanyFiscalYears));
    m_pHKLCommodityCtg =
        dynamic_cast<erp::HKLCommodityCtg*>(AttachHotLink(new erp::HKLCommodityCtg));
    // Two item lookups, each with its own found record: this one serves the code column when the
    // scope is an item, the next one the row's Item column.
    m_pHKLCodeItems = dynamic_cast<erp::HKLItems*>(AttachHotLink(new erp::HKLItems));
    m_pHKLItems = dynamic_cast<erp::HKLItems*>(AttachHotLink(new erp::HKLItems));
    m_pHKLProducers = dynamic_cast<erp::HKLProducers*>(AttachHotLink(new erp::HKLProducers));
    for (HotKeyLink* link : std::initializer_list<HotKeyLink*>{
             m_pHKLFiscalYears, m_pHKLCommodityCtg, m_pHKLCodeItems, m_pHKLItems, m_pHKLProducers})
        link->MustExistData(true);
    m_pDBT = new DBTCustomerBudget(m_pMasterDoc, this);
    return AttachDBTSlave(m_pDBT);
}

// The customer's budgets of every year go with it (this year's through the tab): left behind,
// a new customer of the same code would inherit them, and no document shows them.
bool CDCustomerBudget::OnOkDelete() {
    const erp::TCustSupp* customer = m_pDBT ? m_pDBT->GetDBTAnagraRecord() : nullptr;
    SqlConnection* connection = customer ? m_pMasterDoc->GetTBContext()->GetConnection() : nullptr;
    if (!connection) return true;
    // With m_nFiscalYear 2026, the customer's rows of 2025 and 2027 go here, while those of 2026
    // are left to the row set. The statement uses the document's own connection.
    connection->Execute("DELETE FROM " + QuoteSqlName(TCustomerBudget::GetStaticName()) +
                            " WHERE Customer = ? AND FiscalYear <> ?",
                        {customer->CustSupp.GetDbValue(), static_cast<long long>(m_nFiscalYear)});
    return true;
}

void CDCustomerBudget::Customize() {
    AddTabDialog(IDD_CUSTOMER_BUDGET, RUNTIME_CLASS(CCustomerBudgetTabDlg), "CTabberCustomers", -1,
                 kCustomersTabReference);
}

TCustomerBudget* CDCustomerBudget::GetDBTCustomerBudgetRecord() const {
    return m_pDBT ? m_pDBT->GetDBTCustomerBudgetRecord() : nullptr;
}

bool CDCustomerBudget::OnPrepareAuxData() {
    if (!m_pDBT || !m_pMasterDoc || m_pMasterDoc->GetFormMode() != CUiDocument::BROWSE) return true;
    // While browsing, the code control takes the lookup of the first row's scope when that row is
    // the current one. In the other modes OnRigaBodyChanged and ManageReadOnlyCels see to it.
    if (m_pDBT->GetCurrentRowIdx() == 0 && m_pDBT->GetDBTCustomerBudgetRecord(0))
        ReattachHotLink(m_pDBT->GetDBTCustomerBudgetRecord(0));
    return true;
}

// Attachment names are names inside the company's attachments folder, also those that did
// not come through the grid's control.
bool CDCustomerBudget::OnBeforeOkTransaction() {
    // Without a row set there is nothing to check and the save goes on. The loop stops at the
    // first name refused, so one attempt reports one name.
    for (int i = 0; m_pDBT && i < m_pDBT->GetSize(); ++i) {
        const TCustomerBudget* row = m_pDBT->GetDBTCustomerBudgetRecord(i);
        if (CNamespaceEdit::IsNameInsideFolder(row->FileNotes.GetString())) continue;
        m_pMasterDoc->GetMessages()->Add(_TB(kAttachmentOutside) + row->FileNotes.GetString(),
                                         CMessages::MSG_ERROR);
        return false;
    }
    return true;
}

std::filesystem::path CDCustomerBudget::GetAttachmentPath(const TCustomerBudget& row) {
    return AfxGetAttachmentPath(row.FileNotes.GetString());
}

void CDCustomerBudget::OnRigaBodyChanged() {
    if (TCustomerBudget* row = GetDBTCustomerBudgetRecord()) ReattachHotLink(row);
}

void CDCustomerBudget::PrepareCalcuCode() {
    if (TCustomerBudget* row = GetDBTCustomerBudgetRecord())
        DBTCustomerBudget::PrepareCalcuCode(*row);
}

void CDCustomerBudget::DoCalculationTypeChanged() {
    TCustomerBudget* row = GetDBTCustomerBudgetRecord();
    if (!row) return;
    // All sales has no code, so whatever an earlier scope left is emptied first; otherwise
    // PrepareCalcuCode below would build the old code into the key.
    if (row->CalculationType.GetValue() == pacttables::kBudgetScopeAll) {
        row->Code.Clear();
        row->Description.Clear();
    }
    // Locks or opens the code and description cells for the new scope, and attaches that scope's
    // lookup to the code control.
    ManageReadOnlyCels(m_pDBT->GetCurrentRowIdx());
    PrepareCalcuCode();
    OnBudgetChanged();
}

void CDCustomerBudget::DoCategoryChanged() {
    TCustomerBudget* row = GetDBTCustomerBudgetRecord();
    if (!row) return;
    // The same code can exist as an item, a category and a producer, so the scope decides which
    // lookup is searched and gives the description. For all sales none is searched and the
    // description stays as it is.
    const DWORD scope = row->CalculationType.GetValue();
    if (scope == pacttables::kBudgetScopeCommodityCtg) {
        m_pHKLCommodityCtg->FindRecord(&row->Code);
        row->Description = m_pHKLCommodityCtg->GetRecord()->Description;
    } else if (scope == pacttables::kBudgetScopeItem) {
        m_pHKLCodeItems->FindRecord(&row->Code);
        row->Description = m_pHKLCodeItems->GetRecord()->Description;
    } else if (scope == pacttables::kBudgetScopeProducer) {
        m_pHKLProducers->FindRecord(&row->Code);
        row->Description = m_pHKLProducers->GetRecord()->Description;
    }
    // The code is part of CalcuCode, which has to follow it for the sorting and for the duplicate
    // check.
    PrepareCalcuCode();
    OnBudgetChanged();
}

void CDCustomerBudget::DoDiscountFormulaChanged() {
    TCustomerBudget* row = GetDBTCustomerBudgetRecord();
    if (!row) return;
    erp::InterpretDiscount(row->DiscountFormula.GetString(), row->Discount1, row->Discount2);
    PrepareCalcuCode();
    OnBudgetChanged();
}

void CDCustomerBudget::DoBudgetTypeChanged() {
    GetDBTCustomerBudgetRecord();
    // The kind of target is no part of CalcuCode, so the key is not rebuilt.
    OnBudgetChanged();
}

// A value outside the known scopes gives null as well, and ReattachHotLink then leaves the control
// with the lookup it had.
HotKeyLink* CDCustomerBudget::GetScopeLink(const TCustomerBudget& row) const {
    switch (row.CalculationType.GetValue()) {
        case pacttables::kBudgetScopeItem:
            return m_pHKLCodeItems;
        case pacttables::kBudgetScopeCommodityCtg:
            return m_pHKLCommodityCtg;
        case pacttables::kBudgetScopeProducer:
            return m_pHKLProducers;
        default:
            return nullptr;
    }
}

void CDCustomerBudget::ReattachHotLink(const TCustomerBudget* row) {
    // The control is null until the grid has built its columns; until then a call only refreshes
    // the view.
    if (m_pCodeCtrl && row)
        if (HotKeyLink* link = GetScopeLink(*row)) m_pCodeCtrl->ReattachHotKeyLink(link);
    if (m_pMasterDoc) m_pMasterDoc->UpdateDataView();
}

// The lock is set on the row's own fields, so rows of different scopes can differ within one grid.
// As it ends by attaching this row's lookup to the one shared code control, the last row handled
// decides which lookup stays.
void CDCustomerBudget::ManageReadOnlyCels(int row) {
    if (row < 0 || !m_pDBT) return;
    TCustomerBudget* budget = m_pDBT->GetDBTCustomerBudgetRecord(row);
    if (!budget) return;
    const bool all = budget->CalculationType.GetValue() == pacttables::kBudgetScopeAll;
    budget->Code.SetAlwaysReadOnly(all);
    budget->Description.SetAlwaysReadOnly(all);
    ReattachHotLink(budget);
}

void CDCustomerBudget::OnBudgetChanged() {
    // The row set also calls this when rows are inserted or deleted. The mode test keeps an event
    // that comes while browsing from marking the customer.
    if (m_pMasterDoc && m_pMasterDoc->GetFormMode() != CUiDocument::BROWSE)
        m_pMasterDoc->SetModifiedFlag(true);
}

}  // namespace pactpartieshooks
