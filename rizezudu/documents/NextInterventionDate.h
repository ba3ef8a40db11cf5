#pragma once
// The date of the intervention that follows one executed on `executed`, `interval` days
// later counted in months of 30 days (a 31st counts as the 30th), the day held to the end
// of the month reached. False, `next` untouched, when there is no such date: an empty
// date, or an interval that would put the day at 0 or before.
#include "tbgeneric/DataDate.h"
#include "tbgeneric/Export.h"

namespace lendforms {

TB_EXPORT bool NextInterventionDate(const DataDate& executed, int interval, DataDate& next);

}  // namespace lendforms
