/*
 * Reads the company row without a filter, so the query has no parameter to set.
 */
#include "erp/core/DBTCompany.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTCompany, DBTMaster)

DBTCompany::DBTCompany(CAbstractFormDoc* document)
    : DBTMaster(RUNTIME_CLASS(TCompany), document, "Company") {}

void DBTCompany::OnDefineQuery() {
    m_pTable->SelectAll();
}

}  // namespace erp
