#include "qvserver/dbl/TRCalicoreDefault.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNAMIC(TRCalicoreDefault, TableReader)

TRCalicoreDefault::TRCalicoreDefault(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TCalicoreDefault), document) {}

TCalicoreDefault* TRCalicoreDefault::GetRecord() const {
    return RecordAs<TCalicoreDefault>("TRCalicoreDefault::GetRecord");
}

void TRCalicoreDefault::OnDefineQuery() {
    m_pTable->SelectAll();
    // A stray second row must not change which parameters every user reads.
    m_pTable->AddSortColumn(GetRecord()->Default_Id);
}

}  // namespace hubtables
