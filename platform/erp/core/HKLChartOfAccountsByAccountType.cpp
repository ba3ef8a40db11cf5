/*
 * Looks up accounts by code or description, optionally of one account type. SetSelAccountType
 * stores the type and turns its filter on; OnDefineQuery then declares the filter parameters and
 * OnPrepareQuery gives them values under the same tests.
 */
#include "erp/core/HKLChartOfAccountsByAccountType.h"

#include "tbgeneric/DataBool.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNCREATE(HKLChartOfAccountsByAccountType, HotKeyLink)

HKLChartOfAccountsByAccountType::HKLChartOfAccountsByAccountType()
    : HotKeyLink(RUNTIME_CLASS(TChartOfAccounts), "ERP.Accounting.Documents.ChartOfAccounts") {}

TChartOfAccounts* HKLChartOfAccountsByAccountType::GetRecord() const {
    return RecordAs<TChartOfAccounts>("HKLChartOfAccountsByAccountType::GetRecord");
}

DataObj* HKLChartOfAccountsByAccountType::GetDataObj() const {
    TChartOfAccounts* rec = GetRecord();
    return rec ? &rec->Account : nullptr;
}

// Shows code and description with a space between, such as "1000 Cash"; a record of another class
// gives an empty text.
std::string HKLChartOfAccountsByAccountType::FormatComboItem(SqlRecord* record) {
    const auto* rec = dynamic_cast<const TChartOfAccounts*>(record);
    if (!rec) return {};
    return rec->Account.GetString() + " " + rec->Description.GetString();
}

// Call it before the query is defined, or the type's parameter is not declared there. Item 3 with
// tag 0 is stored as 47:3.
void HKLChartOfAccountsByAccountType::SetSelAccountType(const DataEnum& type) {
    // An item alone (tag 0) is taken as an item of enumeration 47.
    m_AccountType = type.GetTagValue() == 0 ? DataEnum(47, type.GetItemValue()) : type;
    m_bByType = true;
}

void HKLChartOfAccountsByAccountType::OnDefineQuery(SelectionType selectionType) {
    TChartOfAccounts* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    DefineCodeQuery(rec->Account, rec->Description, selectionType, ComboQuery::BY_CODE);
    if (m_bByType) {
        m_pTable->AddFilterParam(rec->AccountType, "AccountType");
    }
    // Disabled accounts are left out of searches, but direct access by code still finds them.
    if (selectionType != DIRECT_ACCESS) {
        m_pTable->AddFilterParam(rec->Disabled, "Disabled");
    }
}

void HKLChartOfAccountsByAccountType::OnPrepareQuery(DataObj* value, SelectionType selectionType) {
    PrepareCodeQuery(value, selectionType, ComboQuery::BY_CODE,
                     "HKLChartOfAccountsByAccountType::OnPrepareQuery");
    // These two tests mirror those in OnDefineQuery, so a value is set only for a parameter
    // declared there.
    if (m_bByType) m_pTable->SetParamValue("AccountType", m_AccountType);
    if (selectionType != DIRECT_ACCESS) m_pTable->SetParamValue("Disabled", DataBool(false));
}

}  // namespace erp
