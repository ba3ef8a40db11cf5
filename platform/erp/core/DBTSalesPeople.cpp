/*
 * Supplies DBTCodeMaster with the salesperson's record and the lookup for a code already taken;
 * the query, the checks and the messages come from the base class.
 */
#include "erp/core/DBTSalesPeople.h"

#include "erp/core/TRSalesPeople.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTSalesPeople, DBTCodeMaster)

DBTSalesPeople::DBTSalesPeople(CAbstractFormDoc* document)
    : DBTCodeMaster(RUNTIME_CLASS(TSalesPeople), document, "SalesPeople", "salesperson") {}

TSalesPeople* DBTSalesPeople::GetSalesperson() const {
    TB_ASSERT(GetRecord() && GetRecord()->IsKindOf(RUNTIME_CLASS(TSalesPeople)),
              "DBTSalesPeople::GetSalesperson");
    return dynamic_cast<TSalesPeople*>(GetRecord());
}

bool DBTSalesPeople::IsCodeStored(const DataStr& code) {
    TRSalesPeople reader(GetDocument());
    // Any result but FOUND counts as not stored.
    return reader.FindRecord(code) == TableReader::FOUND;
}

}  // namespace erp
