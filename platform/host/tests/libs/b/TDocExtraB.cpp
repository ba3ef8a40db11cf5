/*
 * Binds the extra column from the caller's start index and returns the next free one.
 */
#include "TDocExtraB.h"

namespace hosttest_b {

IMPLEMENT_DYNCREATE(TDocExtraB, SqlAddOnFieldsColumn)

int TDocExtraB::BindAddOnFields(int startIndex) {
    int i = startIndex;
    // A start index of 4 puts B_Extra at 4 and makes the result 5.
    BindDataObj(i++, "B_Extra", B_Extra);
    return i;
}

}  // namespace hosttest_b
