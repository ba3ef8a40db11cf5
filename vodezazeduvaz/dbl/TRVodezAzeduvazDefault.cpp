#include "vodezazeduvaz/dbl/TRVodezAzeduvazDefault.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace cratestables {

IMPLEMENT_DYNAMIC(TRVodezAzeduvazDefault, TableReader)

TRVodezAzeduvazDefault::TRVodezAzeduvazDefault(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TVodezAzeduvazDefault), document) {}

TVodezAzeduvazDefault* TRVodezAzeduvazDefault::GetRecord() const {
    return RecordAs<TVodezAzeduvazDefault>("TRVodezAzeduvazDefault::GetRecord");
}

void TRVodezAzeduvazDefault::OnDefineQuery() {
    m_pTable->SelectAll();
    // A stray second row must not change which parameters every user reads.
    m_pTable->AddSortColumn(GetRecord()->Default_Id);
}

}  // namespace cratestables
