#pragma once
// Numbers of cargo plans: the two-digit year, "/", and a counter of at least five digits that
// starts again with each year, while the plan id keeps counting.
#include <string>
#include <vector>

#include "tbgeneric/Export.h"

namespace haulforms {

struct CargoPlanNumber {
    long id = 0;
    std::string number;
};

// "24/" for 2024: what every number of the year starts with.
TB_EXPORT std::string CargoPlanPrefix(int year);

// The plan after the one with the highest id (`highestId` 0: there is none), in `year`, whose
// counter follows the highest of `numbers` that are the year's: a plan dated back into a year
// whose plans are no longer the latest goes on from that year's numbers. A counter is the whole
// text after "YY/" read as a number (a number without one counts as 0), so 24/99999 is
// followed by 24/100000.
TB_EXPORT CargoPlanNumber NextCargoPlanNumber(long highestId,
                                              const std::vector<std::string>& numbers, int year);

}  // namespace haulforms
