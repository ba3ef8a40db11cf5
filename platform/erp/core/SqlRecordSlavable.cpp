/*
 * Defines the run-time class of the record base, derived from SqlRecord.
 */
#include "erp/core/SqlRecordSlavable.h"

namespace erp {

IMPLEMENT_DYNAMIC(SqlRecordSlavable, SqlRecord)

}  // namespace erp
