#include "erp/core/TRCompany.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TRCompany, TableReader)

TRCompany::TRCompany(CBaseDocument* document) : TableReader(RUNTIME_CLASS(TCompany), document) {}

TCompany* TRCompany::GetRecord() const {
    TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TCompany)), "TRCompany::GetRecord");
    return dynamic_cast<TCompany*>(m_pRecord.get());
}

void TRCompany::OnDefineQuery() {
    m_pTable->SelectAll();
}

}  // namespace erp
