/*
 * Ties the stock balances to the life of a fiscal year: saving a new one carries balances in,
 * deleting it removes them. Year() gives 0 for another document type or no record; both handlers
 * then skip the stock and still return true.
 */
#include "erp/inventory/CDFiscalYearStock.h"

#include "erp/core/DCompanyFiscalYears.h"
#include "erp/core/TCompanyFiscalYears.h"
#include "erp/inventory/StockYears.h"

namespace erp {

IMPLEMENT_DYNCREATE(CDFiscalYearStock, CClientDoc)

int CDFiscalYearStock::Year() const {
    const auto* document = dynamic_cast<DCompanyFiscalYears*>(GetServerDoc());
    const TCompanyFiscalYears* year = document ? document->GetYear() : nullptr;
    return year ? static_cast<int>(year->FiscalYear) : 0;
}

bool CDFiscalYearStock::OnOkNewRecord() {
    const int year = Year();
    if (year > 0) StockYears(GetServerDoc()).CarryInto(year);
    return true;
}

bool CDFiscalYearStock::OnOkDelete() {
    const int year = Year();
    if (year > 0) StockYears(GetServerDoc()).RemoveCarried(year);
    return true;
}

}  // namespace erp
