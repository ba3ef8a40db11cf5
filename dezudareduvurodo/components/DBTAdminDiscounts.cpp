/*
 * Ties the one discount row to its document by a single value, the first column of the master
 * record. OnDefineQuery names the filter P1 on DocumentId, OnPrepareQuery fills it, and
 * OnPreparePrimaryKey puts the same value into the row, so the row is stored under the id it is
 * read by.
 */
#include "dezudareduvurodo/components/DBTAdminDiscounts.h"

#include "dezudareduvurodo/dbl/TAdminDiscountTotals.h"
#include "tbgeneric/DataLng.h"
#include "tboledb/SqlTable.h"

namespace tradeparts {

IMPLEMENT_DYNAMIC(DBTAdminDiscounts, DBTSlave)

DBTAdminDiscounts::DBTAdminDiscounts(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                                     const std::string& name)
    : DBTSlave(recordClass, document, name, true) {}

tradetables::TAdminDiscountTotals* DBTAdminDiscounts::GetAdminDiscounts() const {
    return dynamic_cast<tradetables::TAdminDiscountTotals*>(GetRecord());
}

// Null without a master record or when it has no columns; both callers test for that.
const DataObj* DBTAdminDiscounts::DocumentIdOfMaster() const {
    const SqlRecord* master = GetMasterRecord();
    return master && master->GetSize() > 0 ? master->GetAt(0).obj : nullptr;
}

void DBTAdminDiscounts::OnDefineQuery() {
    tradetables::TAdminDiscountTotals* row = GetAdminDiscounts();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(row->DocumentId, "P1");
    m_pTable->AddSortColumn(row->DocumentId);
}

void DBTAdminDiscounts::OnPrepareQuery() {
    // P1 is set even without a master, then to a default id.
    DataLng id;
    if (const DataObj* master = DocumentIdOfMaster()) id.Assign(*master);
    m_pTable->SetParamValue("P1", id);
}

void DBTAdminDiscounts::OnPreparePrimaryKey() {
    if (const DataObj* master = DocumentIdOfMaster())
        GetAdminDiscounts()->DocumentId.Assign(*master);
}

}  // namespace tradeparts
