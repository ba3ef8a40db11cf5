#pragma once
#include <string>

#include "qvserver/dbl/TDistinteVuotiDetail.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"

namespace hubforms {

// The component containers of a bill, numbered 1..n by their position. A line needs its
// container, a container occurs once, and a quantity is never negative.
class TB_EXPORT DBTDistinteVuotiRighe : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTDistinteVuotiRighe)
public:
    explicit DBTDistinteVuotiRighe(CAbstractFormDoc* document);
    hubtables::TDistinteVuotiDetail* GetRiga(int row) const;
    hubtables::TDistinteVuotiDetail* GetPrototype() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    DataObj* OnCheckPrimaryKey(int row, SqlRecord* record) override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;
    void OnPrepareRow(int row, SqlRecord* record) override;
    std::string GetDuplicateKeyMsg(SqlRecord* record) override;
    DataObj* GetDuplicateKeyPos(SqlRecord* record) override;
    void OnAfterInsertRow(int row, SqlRecord* record) override;
    void OnAfterDeleteRow(int row) override;

private:
    void EnumerateRows(int from);
    const DataStr* HeaderCode() const;
};

}  // namespace hubforms
