/*
 * Decides cell colours and one-way posting flags from plain booleans, so grids of any row type can
 * share the code.
 */
#include "qvserver/components/EmptiesGridRows.h"

#include "qvserver/dbl/TEmptiesGridHeader.h"

namespace hubparts {

bool EmptiesRowColours(bool oneWay, bool automatic, bool manualColumn, COLORREF& text,
                       COLORREF& background) {
    constexpr COLORREF kGrey = RGB(128, 128, 128);
    bool set = false;
    if (oneWay || automatic) {
        background = oneWay ? RGB(192, 192, 192) : RGB(128, 255, 255);
        text = kGrey;
        set = true;
    }
    // Tested last so that green wins: a typed cell of an automatic row ends up green, not cyan.
    if (manualColumn) {
        background = RGB(156, 255, 156);
        text = kGrey;
        set = true;
    }
    return set;
}

bool DecideOneWayPosting(hubtables::TEmptiesGridHeader& header, bool anyOneWay, bool allOneWay,
                         bool contextOneWay, bool postsOneWay) {
    header.l_ContextOneWay = anyOneWay && contextOneWay && postsOneWay;
    // Only cleared here, never set: unless all rows are one-way, the flag keeps its earlier value.
    if (allOneWay) header.l_ContextDelivery = false;
    return header.l_ContextOneWay;
}

}  // namespace hubparts
