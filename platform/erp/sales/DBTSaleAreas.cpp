/*
 * Gives access to the record of a sales area and finds out whether a code is already stored, using
 * a query of its own on the read-only session.
 */
#include "erp/sales/DBTSaleAreas.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTSaleAreas, DBTCodeMaster)

DBTSaleAreas::DBTSaleAreas(CAbstractFormDoc* document)
    : DBTCodeMaster(RUNTIME_CLASS(TSaleAreas), document, "SaleAreas", "sales area") {}

TSaleAreas* DBTSaleAreas::GetArea() const {
    TB_ASSERT(GetRecord() && GetRecord()->IsKindOf(RUNTIME_CLASS(TSaleAreas)),
              "DBTSaleAreas::GetArea");
    return dynamic_cast<TSaleAreas*>(GetRecord());
}

bool DBTSaleAreas::IsCodeStored(const DataStr& code) {
    // A separate record receives the row, so the lookup leaves the area held by the document
    // untouched.
    TSaleAreas area;
    SqlTable table(&area, GetDocument()->GetReadOnlySqlSession());
    table.Open();
    table.SelectAll();
    table.AddFilterColumn(area.Area);
    table.AddParam("P1", area.Area);
    table.SetParamValue("P1", code);
    table.Query();
    // Being at the end right after the query means that no row has the code.
    const bool stored = !table.IsEOF();
    table.Close();
    return stored;
}

}  // namespace erp
