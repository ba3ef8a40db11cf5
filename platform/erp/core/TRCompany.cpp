/*
 * Reads the company's data through a TableReader on TCompany.
 */
#include "erp/core/TRCompany.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TRCompany, TableReader)

TRCompany::TRCompany(CBaseDocument* document) : TableReader(RUNTIME_CLASS(TCompany), document) {}

TCompany* TRCompany::GetRecord() const {
    return RecordAs<TCompany>("TRCompany::GetRecord");
}

void TRCompany::OnDefineQuery() {
    // No filter or parameter is set, as the table holds one row.
    m_pTable->SelectAll();
}

}  // namespace erp
