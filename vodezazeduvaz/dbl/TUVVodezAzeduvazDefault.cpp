#include "vodezazeduvaz/dbl/TUVVodezAzeduvazDefault.h"

#include "tboledb/SqlTable.h"

namespace cratestables {

IMPLEMENT_DYNAMIC(TUVVodezAzeduvazDefault, TableUpdater)

TUVVodezAzeduvazDefault::TUVVodezAzeduvazDefault(CBaseDocument* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TVodezAzeduvazDefault), document, messages) {}

TVodezAzeduvazDefault* TUVVodezAzeduvazDefault::GetRecord() const {
    return RecordAs<TVodezAzeduvazDefault>("TUVVodezAzeduvazDefault::GetRecord");
}

void TUVVodezAzeduvazDefault::OnDefineQuery() {
    m_pTable->SelectAll();
    // The same row the readers take, so a write lands where it is read.
    m_pTable->AddSortColumn(GetRecord()->Default_Id);
}

}  // namespace cratestables
