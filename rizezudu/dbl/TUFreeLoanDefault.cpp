#include "rizezudu/dbl/TUFreeLoanDefault.h"

#include "tbges/CBaseDocument.h"
#include "tboledb/SqlTable.h"

namespace lendtables {

IMPLEMENT_DYNAMIC(TUFreeLoanDefault, TableUpdater)

TUFreeLoanDefault::TUFreeLoanDefault(CBaseDocument* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TFreeLoanDefault), document, messages) {}

TFreeLoanDefault* TUFreeLoanDefault::GetRecord() const {
    return RecordAs<TFreeLoanDefault>("TUFreeLoanDefault::GetRecord");
}

void TUFreeLoanDefault::OnDefineQuery() {
    TFreeLoanDefault* rec = GetRecord();
    m_pTable->SelectAll();
    // The same row the reader takes, so a write lands where it is read.
    m_pTable->AddSortColumn(rec->Document_Id);
}

}  // namespace lendtables
