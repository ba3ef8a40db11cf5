/*
 * Searches sales areas for a field that holds an area code. OnDefineQuery shapes the query around
 * the code and description of the link's own record, and OnPrepareQuery then supplies the searched
 * value; both pass the same BY_CODE mode to the base class helpers.
 */
#include "erp/sales/HKLSaleAreas.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNCREATE(HKLSaleAreas, HotKeyLink)

HKLSaleAreas::HKLSaleAreas()
    : HotKeyLink(RUNTIME_CLASS(TSaleAreas), "ERP.Sales.Documents.SaleAreas") {}

TSaleAreas* HKLSaleAreas::GetRecord() const {
    TB_ASSERT(m_pRecord && m_pRecord->IsKindOf(RUNTIME_CLASS(TSaleAreas)),
              "HKLSaleAreas::GetRecord");
    return dynamic_cast<TSaleAreas*>(m_pRecord.get());
}

// Points into the link's record, so the value changes with the record and must not be freed by the
// caller.
DataObj* HKLSaleAreas::GetDataObj() const {
    TSaleAreas* rec = GetRecord();
    return rec ? &rec->Area : nullptr;
}

std::string HKLSaleAreas::FormatComboItem(SqlRecord* record) {
    const auto* rec = dynamic_cast<const TSaleAreas*>(record);
    if (!rec) return {};
    return rec->Area.GetString() + " " + rec->Description.GetString();
}

void HKLSaleAreas::OnDefineQuery(SelectionType selectionType) {
    TSaleAreas* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    DefineCodeQuery(rec->Area, rec->Description, selectionType, ComboQuery::BY_CODE);
}

void HKLSaleAreas::OnPrepareQuery(DataObj* value, SelectionType selectionType) {
    PrepareCodeQuery(value, selectionType, ComboQuery::BY_CODE, "HKLSaleAreas::OnPrepareQuery");
}

}  // namespace erp
