#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"

class DataInt;
class DataLng;

namespace erp {

// The instalments of a document, keyed by the document's id and numbered 1, 2, 3 as they
// stand: a row inserted or deleted numbers the rows after it again.
class TB_EXPORT DBTDocumentInstalments : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTDocumentInstalments)
public:
    DBTDocumentInstalments(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                           const std::string& name);

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;
    void OnAfterInsertRow(int row, SqlRecord* record) override;
    void OnAfterDeleteRow(int row) override;

protected:
    // The instalment's columns: its document's id and its number.
    virtual DataLng& GetDocumentId(SqlRecord& instalment) const = 0;
    virtual DataInt& GetInstalmentNo(SqlRecord& instalment) const = 0;
    // The id of the document the instalments are of.
    virtual const DataLng& GetMasterDocumentId() const = 0;

private:
    void Renumber(int from);
};

}  // namespace erp
