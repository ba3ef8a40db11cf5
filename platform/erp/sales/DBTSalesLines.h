#pragma once
#include <string>

#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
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
    // The sub-id the save gives the row, for lines that have one (SubIdOf): a line keeps its
    // sub-id when lines move; a new line, or one that carries the sub-id of a row before it (a
    // copied line), takes the next after every sub-id the document holds or held when read.
    void KeepSubId(int row, SqlRecord& line) const;
    virtual DataInt& LineOf(SqlRecord& line) const = 0;
    virtual DataStr& DiscountFormulaOf(SqlRecord& line) const = 0;
    // The line's identity that renumbering does not reuse; none when the lines have none.
    virtual DataLng* SubIdOf(SqlRecord&) const { return nullptr; }

private:
    void Renumber(int from);
};

}  // namespace erp
