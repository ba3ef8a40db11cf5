/*
 * Extends the code and description form with an account's type and its disabled flag, both taken
 * from the document's master record.
 */
#include "erp/core/CChartOfAccountsView.h"

#include <string>

#include "erp/core/TChartOfAccounts.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/DBTMaster.h"

namespace erp {

IMPLEMENT_DYNCREATE(CChartOfAccountsView, CCodeDescriptionView)

void CChartOfAccountsView::BuildDataControlLinks() {
    CCodeDescriptionView::BuildDataControlLinks();
    auto* document = dynamic_cast<CAbstractFormDoc*>(GetUiDocument());
    // Any break in the chain (another kind of document, no master, another record class) gives
    // null, and the two extra controls stay unlinked.
    auto* record = document && document->GetMaster()
                       ? dynamic_cast<TChartOfAccounts*>(document->GetMaster()->GetRecord())
                       : nullptr;
    if (!record) return;
    const std::string table = record->GetTableName() + "_";
    // The control class follows the column: a combo for the enumeration, a button for the yes/no
    // value.
    AddLink(10593, table + "AccountType", record, &record->AccountType, RUNTIME_CLASS(CEnumCombo));
    AddLink(10594, table + "Disabled", record, &record->Disabled, RUNTIME_CLASS(CBoolButton));
}

}  // namespace erp
