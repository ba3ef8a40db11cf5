/*
 * Works out credit by walking a line's bands upwards from zero and stopping at the first one the
 * base does not reach.
 */
#include "vuvaradezovovuzoviv/documents/AdvAccrual.h"

#include <cmath>

#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"

namespace pactforms {

namespace {

bool AtLeast(double a, double b, double epsilon) {
    return a > b || std::fabs(a - b) < epsilon;
}

}  // namespace

// With bands (upTo 10, matured 1, every 5) and (20, 2, 5) and a whole base of 17, cumulative gives
// 1*2 for the first width of 10 plus 2*1 for the remaining 7, so 4; otherwise the second band
// decides with 2*3, so 6.
double AdvAccrual::Accrue(const std::vector<AdvBand>& bands, double base, bool quantity,
                          bool cumulative) {
    const double epsilon = quantity ? DataQty::Epsilon : DataMon::Epsilon;
    const auto whole = [quantity](double value) { return quantity ? std::trunc(value) : value; };
    base = whole(base);
    double result = 0;
    double previous = 0;
    for (const AdvBand& band : bands) {
        if (!AtLeast(base, previous, epsilon)) break;
        if (cumulative) {
            // A step of 0 means a fixed credit, which also keeps the division below from a zero
            // divisor.
            if (band.every == 0) {
                result += band.matured;
            } else {
                // The band that holds the base counts only the part of it the base covers.
                const bool holdsBase = AtLeast(band.upTo, base, epsilon);
                const double width = whole((holdsBase ? base : band.upTo) - previous);
                result += band.matured * whole(width / band.every);
            }
        } else {
            result = band.every == 0 ? band.matured : band.matured * whole(base / band.every);
        }
        previous = band.upTo;
    }
    return result;
}

}  // namespace pactforms
