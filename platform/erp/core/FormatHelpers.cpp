/*
 * Rounds a value by counting how many steps it holds, rounding that count and multiplying back.
 */
#include "erp/core/FormatHelpers.h"

#include <algorithm>
#include <cmath>

namespace erp {

double FormatHelpers::Round(double value, double step, int mode) {
    // Written as a negation so that a NaN step is turned away too.
    if (!(step > 0.0) || !std::isfinite(value)) return value;
    double steps = value / step;
    const double whole = std::round(steps);
    if (std::fabs(steps - whole) <= 1e-9 * std::max(1.0, std::fabs(steps))) steps = whole;
    switch (mode) {
        case NEAREST:
            // Halves go up, also below zero: 2.5 steps become 3, and -2.5 become -2.
            return std::floor(steps + 0.5) * step;
        case DOWN:
            return std::floor(steps) * step;
        case UP:
            return std::ceil(steps) * step;
        default:
            return value;
    }
}

}  // namespace erp
