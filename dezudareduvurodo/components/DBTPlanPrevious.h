#pragma once
// The lines of one kind of the previous fiscal year's plan, shown beside the current plan so
// that they can be copied into it: description, type and value only. Kept in memory, never
// read by the document nor saved with it.
#include <string>

#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"

class DataStr;

namespace tradetables {
class TDiscountLines;
}

namespace tradeparts {

class TB_EXPORT DBTPlanPrevious : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTPlanPrevious)
public:
    DBTPlanPrevious(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                    const std::string& name);

    tradetables::TDiscountLines* GetLine(int row) const;

    // Replaces the rows with the lines of `linesClass` (a plan table's record) of the supplier,
    // the item (null for the supplier's own lines) and the year, in line order; disabled and
    // expired lines too.
    void Load(const CRuntimeClass* linesClass, const DataStr& supplier, const DataStr* item,
              int year);

    bool FindData(bool = true) override { return false; }
    void OnDefineQuery() override {}
    void OnPrepareQuery() override {}
};

}  // namespace tradeparts
