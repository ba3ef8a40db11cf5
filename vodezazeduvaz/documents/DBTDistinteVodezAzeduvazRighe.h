#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"
#include "vodezazeduvaz/dbl/TDistinteVodezAzeduvaz.h"
#include "vodezazeduvaz/dbl/TDistinteVodezAzeduvazRighe.h"

namespace cratesforms {

// The empties a bill holds, numbered 1..n by their place, read in that order. A line needs
// its empty, and an empty is listed once.
class TB_EXPORT DBTDistinteVodezAzeduvazRighe : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTDistinteVodezAzeduvazRighe)
public:
    explicit DBTDistinteVodezAzeduvazRighe(CAbstractFormDoc* document);
    cratestables::TDistinteVodezAzeduvaz* GetDistinteVuotiAcq() const;
    cratestables::TDistinteVodezAzeduvazRighe* GetDistinteVuotiAcqRighe() const;
    cratestables::TDistinteVodezAzeduvazRighe* GetDistinteVuotiAcqRighe(int row) const;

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
};

}  // namespace cratesforms
