/*
 * Declares an updater that finds a link row by document id and hands it out typed through
 * GetRecord; the caller chooses through `lock`, and m_DocumentId holds the key for the query
 * overrides, which take no arguments.
 */
#pragma once
#include "tbgeneric/DataLng.h"
#include "tbgeneric/Export.h"
#include "tbges/TableUpdater.h"
#include "vuvaradezovovuzoviv/dbl/TAdvDocument.h"

class CAbstractFormDoc;
class CMessages;

namespace pacttables {

// The link row of a host sales document, for change.
class TB_EXPORT TUAdvDocument : public TableUpdater {
    DECLARE_DYNAMIC(TUAdvDocument)
public:
    explicit TUAdvDocument(CAbstractFormDoc* document = nullptr, CMessages* messages = nullptr);
    FindResult FindRecord(const DataLng& documentId, bool lock);
    TAdvDocument* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataLng m_DocumentId;
};

}  // namespace pacttables
