#include "qvteleaccise/dbl/TUTeleAcciseDefault.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace excisetables {

IMPLEMENT_DYNAMIC(TUTeleAcciseDefault, TableUpdater)

TUTeleAcciseDefault::TUTeleAcciseDefault(CAbstractFormDoc* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TTeleAcciseDefault), document, messages) {}

TTeleAcciseDefault* TUTeleAcciseDefault::GetRecord() const {
    return RecordAs<TTeleAcciseDefault>("TUTeleAcciseDefault::GetRecord");
}

void TUTeleAcciseDefault::OnDefineQuery() {
    m_pTable->SelectAll();
    // A stray second row must not change which parameters every user reads.
    m_pTable->AddSortColumn(GetRecord()->Default_Id);
}

}  // namespace excisetables
