#pragma once
// The host's numeric helpers that libraries call by this name.

namespace erp {

class FormatHelpers {
public:
    enum RoundingMode { NEAREST = 1, DOWN = 2, UP = 3 };

    // The multiple of `step` nearest to the value, below it or above it as the mode says;
    // a value a hair off a multiple (its quotient within 1e-9) counts as that multiple, so
    // 0.3 down in steps of 0.1 stays 0.3. A step that is not positive, or another mode,
    // leaves the value as it is.
    static double Round(double value, double step, int mode);
};

}  // namespace erp
