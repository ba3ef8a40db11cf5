#pragma once
#include <string>

#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataStr.h"
#include "tbges/DBTSlaveBuffered.h"

namespace erp {

// The lines of a sales document, a sale order or a customer quotation, numbered 1, 2, 3 as
// they stand. A line whose discount formula is not valid refuses the save.
class DBTSalesLines : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTSalesLines)
public:
    DataObj* OnCheckPrimaryKey(int row, SqlRecord* record) override;
    void OnAfterInsertRow(int row, SqlRecord* record) override;
    void OnAfterDeleteRow(int row) override;

protected:
    DBTSalesLines(const CRuntimeClass* lineClass, CAbstractFormDoc* document,
                  const std::string& name);

    // The number the save gives the row: rows the save leaves out take none.
    int StoredLineNumber(int row) const;
    virtual DataInt& LineOf(SqlRecord& line) const = 0;
    virtual DataStr& DiscountFormulaOf(SqlRecord& line) const = 0;

private:
    void Renumber(int from);
};

}  // namespace erp
