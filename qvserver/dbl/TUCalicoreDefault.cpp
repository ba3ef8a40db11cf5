#include "qvserver/dbl/TUCalicoreDefault.h"

#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNAMIC(TUCalicoreDefault, TableUpdater)

TUCalicoreDefault::TUCalicoreDefault(CBaseDocument* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TCalicoreDefault), document, messages) {}

TCalicoreDefault* TUCalicoreDefault::GetRecord() const {
    return RecordAs<TCalicoreDefault>("TUCalicoreDefault::GetRecord");
}

void TUCalicoreDefault::OnDefineQuery() {
    m_pTable->SelectAll();
    // The same row the readers take, so a write lands where it is read.
    m_pTable->AddSortColumn(GetRecord()->Default_Id);
}

}  // namespace hubtables
