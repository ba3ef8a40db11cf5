#pragma once
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

class SqlConnection;

namespace excisetables {

// The last line a register gave in a fiscal year, as the customs run wrote it into the excise
// lines and the stamped inventory lines (the view "QV_RegisterLinesGiven"): the least the
// year's counter may hold, which the table itself holds on every write.
class TB_EXPORT RegisterLinesGiven {
public:
    // 0 when the register gave no line that year.
    static long Last(SqlConnection& connection, const DataStr& registerType,
                     const DataInt& fiscalYear);
};

}  // namespace excisetables
