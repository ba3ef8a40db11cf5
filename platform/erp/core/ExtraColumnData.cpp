/*
 * Scans a record's columns and stops at the first add-on, non-local one whose value is not empty.
 */
#include "erp/core/ExtraColumnData.h"

#include "tboledb/SqlRecord.h"

namespace erp {

bool HasExtraColumnData(const SqlRecord& record) {
    for (const SqlRecord::Column& column : record.GetColumns())
        if (column.addOn && !column.local && !column.obj->IsEmpty()) return true;
    return false;
}

}  // namespace erp
