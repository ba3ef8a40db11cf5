#pragma once
// The chart of accounts ("ERP.Accounting.Documents.ChartOfAccounts"): a ledger account's code,
// description, type (enumeration 47) and whether it is disabled; the lookups of the accounts
// open it.
#include "tbges/CAbstractFormDoc.h"

namespace erp {

inline constexpr const char* kChartOfAccountsNamespace =
    "Document.ERP.Accounting.Documents.ChartOfAccounts";

class DChartOfAccounts : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DChartOfAccounts)

protected:
    bool OnAttachData() override;
    bool OnInitDocument() override;
};

}  // namespace erp
