/*
 * Declares the detail block that DContratti attaches under the contract header. Row indexes passed
 * to its methods start at 0, while the stored Line starts at 1.
 */
#pragma once
#include <string>

#include "rizezudu/dbl/TContractDetail.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"

namespace lendforms {

// The lines of a loan contract, numbered by their position.
class TB_EXPORT DBTContrattiDetail : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTContrattiDetail)
public:
    explicit DBTContrattiDetail(CAbstractFormDoc* document);
    lendtables::TContractDetail* GetRiga(int row) const;
    // Follows the block's current row, so the result changes as the user moves through the lines.
    lendtables::TContractDetail* GetCurrent() const { return GetRiga(GetCurrentRowIdx()); }
    // The block's own record, used to name columns when the query is defined; it is not one of the
    // lines.
    lendtables::TContractDetail* GetPrototype() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    DataObj* OnCheckPrimaryKey(int row, SqlRecord* record) override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;
    void OnPrepareRow(int row, SqlRecord* record) override;
    void OnAfterInsertRow(int row, SqlRecord* record) override;
    void OnAfterDeleteRow(int row) override;
    DataObj* GetDuplicateKeyPos(SqlRecord* record) override;
    std::string GetDuplicateKeyMsg(SqlRecord* record) override;
};

}  // namespace lendforms
