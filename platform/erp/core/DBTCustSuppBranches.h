/*
 * Declares the list of branches: the query pair selects the rows, and the key methods complete and
 * check a row's key.
 */
#pragma once
#include <string>

#include "erp/core/TCustSuppBranches.h"
#include "tbges/DBTSlaveBuffered.h"

namespace erp {

// The branches of the document's customer, one row each, by branch code.
class DBTCustSuppBranches : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTCustSuppBranches)
public:
    explicit DBTCustSuppBranches(CAbstractFormDoc* document);
    // Null when the row's record is not a TCustSuppBranches.
    TCustSuppBranches* GetBranch(int row) const;
    TCustSuppBranches* GetPrototype() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;
    // Returns the field at fault, or nullptr when there is nothing to report.
    DataObj* OnCheckPrimaryKey(int row, SqlRecord* record) override;
    DataObj* GetDuplicateKeyPos(SqlRecord* record) override;
    std::string GetDuplicateKeyMsg(SqlRecord* record) override;
};

}  // namespace erp
