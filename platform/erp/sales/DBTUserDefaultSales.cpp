/*
 * Gives the master of the user sales defaults its record and tells whether a user already has a
 * stored row. GetDefaults is the typed way to the current record.
 */
#include "erp/sales/DBTUserDefaultSales.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTUserDefaultSales, DBTCodeMaster)

DBTUserDefaultSales::DBTUserDefaultSales(CAbstractFormDoc* document)
    : DBTCodeMaster(RUNTIME_CLASS(TUserDefaultSales), document, "UserDefaultSales",
                    "user's sales defaults") {}

TUserDefaultSales* DBTUserDefaultSales::GetDefaults() const {
    TB_ASSERT(GetRecord() && GetRecord()->IsKindOf(RUNTIME_CLASS(TUserDefaultSales)),
              "DBTUserDefaultSales::GetDefaults");
    return dynamic_cast<TUserDefaultSales*>(GetRecord());
}

bool DBTUserDefaultSales::IsCodeStored(const DataStr& user) {
    // The query runs on a record and table of its own, so asking about a user leaves the row shown
    // in the document as it is.
    TUserDefaultSales defaults;
    SqlTable table(&defaults, GetDocument()->GetReadOnlySqlSession());
    table.Open();
    table.SelectAll();
    table.AddFilterColumn(defaults.User);
    table.AddParam("P1", defaults.User);
    table.SetParamValue("P1", user);
    table.Query();
    const bool stored = !table.IsEOF();
    table.Close();
    return stored;
}

}  // namespace erp
