/*
 * Links the three boxes of the fiscal year form to the master record, which it reaches through the
 * document; with no such record the form is left unlinked.
 */
#include "erp/core/CCompanyFiscalYearsView.h"

#include <string>

#include "erp/core/TCompanyFiscalYears.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/DBTMaster.h"

namespace erp {

IMPLEMENT_DYNCREATE(CCompanyFiscalYearsView, CMasterFormView)

void CCompanyFiscalYearsView::BuildDataControlLinks() {
    auto* document = dynamic_cast<CAbstractFormDoc*>(GetUiDocument());
    // The master is tested before its record is asked for, since a document may have none.
    auto* year = document && document->GetMaster()
                     ? dynamic_cast<TCompanyFiscalYears*>(document->GetMaster()->GetRecord())
                     : nullptr;
    if (!year) return;
    const std::string table = year->GetTableName() + "_";
    // The year is a number of its own, not derived from the two dates linked below.
    AddLink(10581, table + "FiscalYear", year, &year->FiscalYear, RUNTIME_CLASS(CIntEdit));
    AddLink(10582, table + "FromDate", year, &year->FromDate, RUNTIME_CLASS(CDateEdit));
    AddLink(10583, table + "ToDate", year, &year->ToDate, RUNTIME_CLASS(CDateEdit));
}

}  // namespace erp
