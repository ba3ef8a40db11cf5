#pragma once
#include <string>

#include "roviradavorov/dbl/TCargoPlanDetail.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"

namespace haulforms {

// The cargo plan's lines ("RighePDC"), read in Line order and numbered 1..n by their position
// after every insertion and deletion.
class TB_EXPORT DBTCargoPlanDetail : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTCargoPlanDetail)
public:
    explicit DBTCargoPlanDetail(CAbstractFormDoc* document);
    haultables::TCargoPlanDetail* GetDetail(int row) const;
    haultables::TCargoPlanDetail* GetPrototype() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    DataObj* OnCheckPrimaryKey(int row, SqlRecord* record) override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;
    std::string GetDuplicateKeyMsg(SqlRecord* record) override;
    DataObj* GetDuplicateKeyPos(SqlRecord* record) override;
    void OnAfterInsertRow(int row, SqlRecord* record) override;
    void OnAfterDeleteRow(int row) override;
};

}  // namespace haulforms
