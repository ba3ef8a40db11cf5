#include "vodezazeduvaz/dbl/TRVodezAzeduvazDefault.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace cratestables {

IMPLEMENT_DYNAMIC(TRVodezAzeduvazDefault, TableReader)

TRVodezAzeduvazDefault::TRVodezAzeduvazDefault(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TVodezAzeduvazDefault), document) {}

TVodezAzeduvazDefault* TRVodezAzeduvazDefault::GetRecord() const {
    TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TVodezAzeduvazDefault)),
              "TRVodezAzeduvazDefault::GetRecord");
    return dynamic_cast<TVodezAzeduvazDefault*>(m_pRecord.get());
}

void TRVodezAzeduvazDefault::OnDefineQuery() {
    m_pTable->SelectAll();
    // A stray second row must not change which parameters every user reads.
    m_pTable->AddSortColumn(GetRecord()->Default_Id);
}

}  // namespace cratestables
