#pragma once
// Numbers of cargo plans: the two-digit year, "/", and a counter of at least five digits that
// starts again with each year, while the plan id keeps counting.
#include <string>

#include "tbgeneric/Export.h"

namespace haulforms {

struct CargoPlanNumber {
    long id = 0;
    std::string number;
};

// The plan after the one with the highest id (`previousId` 0: there is none), in `year`. The
// counter is the whole text after the previous number's "YY/" read as a number (0 when it is
// not one), so 24/99999 is followed by 24/100000.
TB_EXPORT CargoPlanNumber NextCargoPlanNumber(long previousId, const std::string& previousNumber,
                                              int year);

}  // namespace haulforms
