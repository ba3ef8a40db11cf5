/*
 * Declares an updater that can both change and create the row: after NOT_FOUND, the caller fills
 * the record and calls the base UpdateRecord.
 */
#pragma once
#include "rizezudu/dbl/TFreeLoanMovBranch.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/Export.h"
#include "tbges/TableUpdater.h"

class CAbstractFormDoc;
class CMessages;

namespace lendtables {

// The branch row of a host inventory entry, for change.
class TB_EXPORT TUFreeLoanMovBranch : public TableUpdater {
    DECLARE_DYNAMIC(TUFreeLoanMovBranch)
public:
    explicit TUFreeLoanMovBranch(CAbstractFormDoc* document = nullptr,
                                 CMessages* messages = nullptr);
    FindResult FindRecord(const DataLng& documentId, bool lock);
    TFreeLoanMovBranch* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    // Search key, kept apart from the Document_Id of the record, which the caller may change.
    DataLng m_DocumentId;
};

}  // namespace lendtables
