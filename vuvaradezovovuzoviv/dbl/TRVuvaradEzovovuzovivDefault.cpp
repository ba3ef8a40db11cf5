/*
 * Reads the agreements parameters without a filter, so there are no keys to store and no values to
 * prepare before the search.
 */
#include "vuvaradezovovuzoviv/dbl/TRVuvaradEzovovuzovivDefault.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace pacttables {

IMPLEMENT_DYNAMIC(TRVuvaradEzovovuzovivDefault, TableReader)

TRVuvaradEzovovuzovivDefault::TRVuvaradEzovovuzovivDefault(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TVuvaradEzovovuzovivDefault), document) {}

TVuvaradEzovovuzovivDefault* TRVuvaradEzovovuzovivDefault::GetRecord() const {
    return RecordAs<TVuvaradEzovovuzovivDefault>("TRVuvaradEzovovuzovivDefault::GetRecord");
}

void TRVuvaradEzovovuzovivDefault::OnDefineQuery() {
    TVuvaradEzovovuzovivDefault* rec = GetRecord();
    // The sort below needs a field of the record, so nothing is defined without one.
    if (!rec) return;
    m_pTable->SelectAll();
    // A stray second row must not change which parameters every user reads.
    m_pTable->AddSortColumn(rec->Document_Id);
}

}  // namespace pacttables
