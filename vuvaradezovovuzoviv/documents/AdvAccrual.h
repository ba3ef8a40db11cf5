#pragma once
// The accrual of an advertising line by its category's bands: a band is visited while the
// base reaches the previous band's bound. Not cumulative, the last band visited decides;
// cumulative, every band visited adds its credit, a band wholly below the base for its full
// width and the band that holds the base for the part the base covers.
#include <vector>

#include "tbgeneric/Export.h"

namespace pactforms {

struct AdvBand {
    double upTo;
    double matured;
    double every;
};

class TB_EXPORT AdvAccrual {
public:
    // `bands` by bound ascending; `quantity` makes the base, the widths and the steps whole.
    static double Accrue(const std::vector<AdvBand>& bands, double base, bool quantity,
                         bool cumulative);
};

}  // namespace pactforms
