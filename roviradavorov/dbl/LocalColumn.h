#pragma once
// Binding of the records' local columns, which travel with a row but are never stored.
#include "tbgeneric/DataObj.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlRecord.h"

namespace haultables {

// Only a text column has a display length; the assertion reports a mismatch for `method`.
inline void BindLocalColumn(SqlRecord& record, int index, const char* name, DataObj& obj,
                            int length, const char* method) {
    TB_ASSERT((obj.GetDataType() == DataType::String) == (length > 0), method);
    record.BindLocalDataObj(index, name, obj, length, true);
}

}  // namespace haultables
