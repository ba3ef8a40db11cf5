#include "rizezudu/dbl/TRFreeLoanDefault.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace lendtables {

IMPLEMENT_DYNAMIC(TRFreeLoanDefault, TableReader)

TRFreeLoanDefault::TRFreeLoanDefault(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TFreeLoanDefault), document) {}

TFreeLoanDefault* TRFreeLoanDefault::GetRecord() const {
    TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TFreeLoanDefault)), "TRFreeLoanDefault::GetRecord");
    return dynamic_cast<TFreeLoanDefault*>(m_pRecord.get());
}

void TRFreeLoanDefault::OnDefineQuery() {
    TFreeLoanDefault* rec = GetRecord();
    m_pTable->SelectAll();
    // A stray second row must not change which parameters every user reads.
    m_pTable->AddSortColumn(rec->Document_Id);
}

}  // namespace lendtables
