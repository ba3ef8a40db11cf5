/*
 * Finds the branch row of an inventory entry by document id and keeps it ready for a change.
 * FindRecord stores the id, and the base class handles the search, the lock and the later write.
 */
#include "rizezudu/dbl/TUFreeLoanMovBranch.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace lendtables {

IMPLEMENT_DYNAMIC(TUFreeLoanMovBranch, TableUpdater)

TUFreeLoanMovBranch::TUFreeLoanMovBranch(CAbstractFormDoc* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TFreeLoanMovBranch), document, messages) {}

TableReader::FindResult TUFreeLoanMovBranch::FindRecord(const DataLng& documentId, bool lock) {
    // Only the query gets this id; when no row is found, the caller must fill Document_Id in the
    // record before saving a new one.
    m_DocumentId = documentId;
    return TableUpdater::FindRecord(lock);
}

TFreeLoanMovBranch* TUFreeLoanMovBranch::GetRecord() const {
    return RecordAs<TFreeLoanMovBranch>("TUFreeLoanMovBranch::GetRecord");
}

void TUFreeLoanMovBranch::OnDefineQuery() {
    TFreeLoanMovBranch* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Document_Id, "P1", "");
}

void TUFreeLoanMovBranch::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_DocumentId);
}

bool TUFreeLoanMovBranch::IsEmptyQuery() {
    return m_DocumentId.IsEmpty();
}

}  // namespace lendtables
