#include "rizezudu/dbl/TRFreeLoanDefault.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace lendtables {

IMPLEMENT_DYNAMIC(TRFreeLoanDefault, TableReader)

TRFreeLoanDefault::TRFreeLoanDefault(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TFreeLoanDefault), document) {}

TFreeLoanDefault* TRFreeLoanDefault::GetRecord() const {
    return RecordAs<TFreeLoanDefault>("TRFreeLoanDefault::GetRecord");
}

void TRFreeLoanDefault::OnDefineQuery() {
    TFreeLoanDefault* rec = GetRecord();
    m_pTable->SelectAll();
    // A stray second row must not change which parameters every user reads.
    m_pTable->AddSortColumn(rec->Document_Id);
}

}  // namespace lendtables
