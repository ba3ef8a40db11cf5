#pragma once
// The rows of one customer branch in a detail block of the installed plants: each row
// carries the branch's keys and its 1-based position as `Line`, set again for every row from
// a change onwards when a row is inserted or deleted, and for every row at the save.
#include <string>

#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"

class DataInt;
class DataStr;

namespace lendforms {

class TB_EXPORT DBTBranchRows : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTBranchRows)
public:
    DBTBranchRows(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                  const std::string& name, bool checkDuplicateKey, bool renumberOnChange);

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;
    void OnPrepareRow(int row, SqlRecord* record) override;
    void OnAfterInsertRow(int row, SqlRecord* record) override;
    void OnAfterDeleteRow(int row) override;
    std::string GetDuplicateKeyMsg(SqlRecord* record) override;

protected:
    // The key columns of a row of the block's record class.
    struct RowKeys {
        DataStr* customerBranch;
        DataStr* customer;
        DataStr* branch;
        DataInt* line;
    };
    virtual RowKeys KeysOf(SqlRecord* record) const = 0;
    // The order of the rows after the filter on the branch.
    virtual void AddSortColumns() = 0;
    // The error text of a row check, attached to `column`; returns the column.
    DataObj* Refuse(const std::string& text, DataObj* column);

private:
    void PrepareKeysFrom(int row);

    bool m_bRenumberOnChange;
};

}  // namespace lendforms
