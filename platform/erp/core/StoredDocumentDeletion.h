#pragma once
// The deletion batches' work: every stored document of one kind deleted, each opened without
// a window for the batch so that it deletes as the batch's options say. A document that
// cannot be deleted is an error message of the batch, with the document's reasons; the next is
// still deleted. A document deleted whose work after the deletion failed is an error of the
// batch too, naming the record, which stays deleted.
#include "tbgeneric/Export.h"
#include "tbgeneric/Types.h"

class CAbstractFormDoc;
class DataEnum;
class DataLng;
class SqlRecord;

namespace erp {

class TB_EXPORT StoredDocumentDeletion {
public:
    explicit StoredDocumentDeletion(CAbstractFormDoc& batch) : m_Batch(batch) {}

    // The documents of `documentNamespace` whose header (a record of `header`'s table) has
    // `typeValue` in its column `type`, in the order of their `id`; stops when the batch is.
    void DeleteOfType(SqlRecord& header, DataLng& id, DataEnum& type, DWORD typeValue,
                      const char* documentNamespace);

    int GetDeleted() const { return m_nDeleted; }
    int GetNotDeleted() const { return m_nNotDeleted; }

private:
    bool DeleteOne(const SqlRecord& header, const DataLng& id, const DataEnum& type,
                   const char* documentNamespace);

    CAbstractFormDoc& m_Batch;
    int m_nDeleted = 0;
    int m_nNotDeleted = 0;
};

}  // namespace erp
