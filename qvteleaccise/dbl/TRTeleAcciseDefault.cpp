#include "qvteleaccise/dbl/TRTeleAcciseDefault.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace excisetables {

IMPLEMENT_DYNAMIC(TRTeleAcciseDefault, TableReader)

TRTeleAcciseDefault::TRTeleAcciseDefault(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TTeleAcciseDefault), document) {}

TTeleAcciseDefault* TRTeleAcciseDefault::GetRecord() const {
    return RecordAs<TTeleAcciseDefault>("TRTeleAcciseDefault::GetRecord");
}

void TRTeleAcciseDefault::OnDefineQuery() {
    m_pTable->SelectAll();
    // A stray second row must not change which parameters every user reads.
    m_pTable->AddSortColumn(GetRecord()->Default_Id);
}

}  // namespace excisetables
