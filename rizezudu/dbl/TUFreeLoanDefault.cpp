#include "rizezudu/dbl/TUFreeLoanDefault.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbges/CBaseDocument.h"
#include "tboledb/SqlTable.h"

namespace lendtables {

IMPLEMENT_DYNAMIC(TUFreeLoanDefault, TableUpdater)

TUFreeLoanDefault::TUFreeLoanDefault(CBaseDocument* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TFreeLoanDefault), document, messages) {}

TFreeLoanDefault* TUFreeLoanDefault::GetRecord() const {
    TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TFreeLoanDefault)), "TUFreeLoanDefault::GetRecord");
    return dynamic_cast<TFreeLoanDefault*>(m_pRecord.get());
}

void TUFreeLoanDefault::OnDefineQuery() {
    TFreeLoanDefault* rec = GetRecord();
    m_pTable->SelectAll();
    // The same row the reader takes, so a write lands where it is read.
    m_pTable->AddSortColumn(rec->Document_Id);
}

}  // namespace lendtables
