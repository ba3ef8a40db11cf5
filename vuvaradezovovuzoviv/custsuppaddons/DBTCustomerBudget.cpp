/*
 * Holds the budget rows of one customer and one fiscal year as a slave of the customer document.
 * OnDefineQuery sets the filters and the order, and OnPrepareQuery fills the filters from the
 * customer record and the client's year. For saving, OnPreparePrimaryKey writes the key fields,
 * OnCheckPrimaryKey refuses incomplete rows and PrepareData refuses duplicates. Inserting or
 * deleting a row renumbers those after it and tells the client, which also decides the cells'
 * read-only state.
 */
#include "vuvaradezovovuzoviv/custsuppaddons/DBTCustomerBudget.h"

#include "erp/core/TCustSupp.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"
#include "vuvaradezovovuzoviv/custsuppaddons/CDCustomerBudget.h"
#include "vuvaradezovovuzoviv/dbl/PactEnums.h"

namespace pactpartieshooks {

using pacttables::TCustomerBudget;

IMPLEMENT_DYNAMIC(DBTCustomerBudget, DBTSlaveBuffered)

DBTCustomerBudget::DBTCustomerBudget(CAbstractFormDoc* document, CDCustomerBudget* client)
    : DBTSlaveBuffered(RUNTIME_CLASS(TCustomerBudget), document, "CustomerBudget", true, true),
      m_pClientDoc(client) {}

TCustomerBudget* DBTCustomerBudget::GetDBTCustomerBudgetRecord() const {
    return dynamic_cast<TCustomerBudget*>(GetCurrentRow());
}

TCustomerBudget* DBTCustomerBudget::GetDBTCustomerBudgetRecord(int row) const {
    return dynamic_cast<TCustomerBudget*>(GetRow(row));
}

erp::TCustSupp* DBTCustomerBudget::GetDBTAnagraRecord() const {
    return dynamic_cast<erp::TCustSupp*>(GetMasterRecord());
}

void DBTCustomerBudget::PrepareCalcuCode(TCustomerBudget& row) {
    const DWORD scope = row.CalculationType.GetValue();
    // The range test relies on all sales being the lowest scope value and producer the highest. A
    // value outside leaves CalcuCode as it was.
    if (scope < pacttables::kBudgetScopeAll || scope > pacttables::kBudgetScopeProducer) return;
    // The scope number followed by the code: a scope numbered 2 with the code A10 would give
    // "2A10". The number in front keeps equal codes of different scopes apart.
    row.CalcuCode = std::to_string(scope) + row.Code.GetString();
}

void DBTCustomerBudget::OnDefineQuery() {
    auto* prototype = dynamic_cast<TCustomerBudget*>(GetRecord());
    m_pTable->SelectAll();
    // OnPrepareQuery sets the values by these same names, so a renamed parameter must change in
    // both methods.
    m_pTable->AddFilterParam(prototype->Customer, "P1");
    m_pTable->AddFilterParam(prototype->FiscalYear, "P2");
    // Brings the rows of one scope and code together, ordered among themselves by quota.
    m_pTable->AddSortColumn(prototype->CalcuCode);
    m_pTable->AddSortColumn(prototype->HigherQuota);
}

void DBTCustomerBudget::OnPrepareQuery() {
    const erp::TCustSupp* customer = GetDBTAnagraRecord();
    m_pTable->SetParamValue("P1", customer ? customer->CustSupp : DataStr());
    m_pTable->SetParamValue("P2", DataInt(m_pClientDoc->GetFiscalYear()));
}

// Returns the column to blame, or null for a complete row. The rules are tried in order and the
// first one broken ends the check, so one message is set.
DataObj* DBTCustomerBudget::OnCheckPrimaryKey(int, SqlRecord* record) {
    auto* row = dynamic_cast<TCustomerBudget*>(record);
    if (!row) return nullptr;
    const auto refuse = [this](const char* text, DataObj& column) {
        SetError(text, &column);
        return &column;
    };
    if (row->HigherQuota.IsEmpty()) return refuse(kMissingQuota, row->HigherQuota);
    if (row->FiscalYear.IsEmpty()) return refuse(kMissingYear, row->FiscalYear);
    if (row->CalculationType.GetValue() != pacttables::kBudgetScopeAll && row->Code.IsEmpty())
        return refuse(kMissingCode, row->Code);
    // Either form of rebate is enough; the row is refused only when both are empty, and the
    // formula column is the one blamed.
    if (row->DiscountFormula.IsEmpty() && row->DiscountValue.IsEmpty())
        return refuse(kMissingDiscount, row->DiscountFormula);
    return nullptr;
}

// The scope's key is made again from the row as it is saved, so that a row whose scope or
// code was set without its notification still sorts and compares by them.
void DBTCustomerBudget::OnPreparePrimaryKey(int row, SqlRecord* record) {
    auto* budget = dynamic_cast<TCustomerBudget*>(record);
    if (!budget) return;
    if (const erp::TCustSupp* customer = GetDBTAnagraRecord())
        budget->Customer = customer->CustSupp;
    budget->Line = row + 1;
    budget->FiscalYear = m_pClientDoc->GetFiscalYear();
    PrepareCalcuCode(*budget);
}

void DBTCustomerBudget::OnPrepareRow(int row, SqlRecord*) {
    m_pClientDoc->ManageReadOnlyCels(row);
}

void DBTCustomerBudget::OnAfterInsertRow(int row, SqlRecord* record) {
    OnPreparePrimaryKey(row, record);
    for (int i = row + 1; i < GetSize(); ++i) {
        TCustomerBudget* later = GetDBTCustomerBudgetRecord(i);
        later->Line = i + 1;
        later->SetStorable(true);
    }
    m_pClientDoc->OnBudgetChanged();
}

void DBTCustomerBudget::OnAfterDeleteRow(int row) {
    for (int i = row; i < GetSize(); ++i) OnPreparePrimaryKey(i, GetRow(i));
    m_pClientDoc->OnBudgetChanged();
}

void DBTCustomerBudget::OnDisableControlsAlways() {
    // Goes backwards so that the first row comes last: each call attaches its row's lookup to the
    // shared code control, which thus ends with the first row's, unless that row covers all sales
    // and has none.
    for (int i = GetUpperBound(); i >= 0; --i) m_pClientDoc->ManageReadOnlyCels(i);
}

std::string DBTCustomerBudget::GetDuplicateKeyMsg(SqlRecord*) {
    return cwsprintf("chiave duplicata nel record %s", TCustomerBudget::GetStaticName());
}

// After the base class has prepared the rows, each storable row is compared with the storable ones
// behind it, so a pair is tested once.
bool DBTCustomerBudget::PrepareData(bool newRecord) {
    if (!DBTSlaveBuffered::PrepareData(newRecord)) return false;
    for (int i = 0; i < GetSize(); ++i) {
        const TCustomerBudget* first = GetDBTCustomerBudgetRecord(i);
        if (!first->IsStorable()) continue;
        for (int j = i + 1; j < GetSize(); ++j) {
            TCustomerBudget* second = GetDBTCustomerBudgetRecord(j);
            // Both parts must match for a duplicate: one item with quotas 100 and 200 makes two
            // targets and passes, while 100 entered twice is refused.
            if (!second->IsStorable() || !second->CalcuCode.IsEqual(first->CalcuCode) ||
                !second->HigherQuota.IsEqual(first->HigherQuota))
                continue;
            SetError(GetDuplicateKeyMsg(second), &second->CalcuCode);
            return false;
        }
    }
    return true;
}

}  // namespace pactpartieshooks
