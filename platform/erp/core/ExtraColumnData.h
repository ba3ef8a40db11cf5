#pragma once
// Whether a host record holds a value in a stored column of a library's extra column set:
// such a value is data of its own, which keeps a one-row block stored.
class SqlRecord;

namespace erp {

bool HasExtraColumnData(const SqlRecord& record);

}  // namespace erp
