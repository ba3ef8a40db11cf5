#pragma once
// A one-row block of a purchase document keyed by the document's id (its totals, its shipping
// data): every document has its row, also with nothing in it.
#include "tbges/DBTSlave.h"

namespace erp {

class DBTPurchaseDocSlave : public DBTSlave {
    DECLARE_DYNAMIC(DBTPurchaseDocSlave)
public:
    // `idColumn` is the record's column of the document's id.
    DBTPurchaseDocSlave(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                        const std::string& name, const char* idColumn);

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
    bool IsEmptyData() override { return false; }

private:
    DataObj* IdOf(SqlRecord* record) const;
    std::string m_IdColumn;
};

}  // namespace erp
