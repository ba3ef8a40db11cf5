#include "dezudareduvurodo/dbl/TRPianoDefault.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace tradetables {

IMPLEMENT_DYNAMIC(TRPianoDefault, TableReader)

TRPianoDefault::TRPianoDefault(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TPianoDefault), document) {}

TPianoDefault* TRPianoDefault::GetRecord() const {
    return RecordAs<TPianoDefault>("TRPianoDefault::GetRecord");
}

void TRPianoDefault::OnDefineQuery() {
    TPianoDefault* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    // A stray second row must not change which parameters every user reads.
    m_pTable->AddSortColumn(rec->Default_Id);
}

}  // namespace tradetables
