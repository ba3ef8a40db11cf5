/*
 * Binds the extra column from the caller's start index and returns the next free one.
 */
#include "TDocExtraA.h"

namespace hosttest_a {

IMPLEMENT_DYNCREATE(TDocExtraA, SqlAddOnFieldsColumn)

int TDocExtraA::BindAddOnFields(int startIndex) {
    int i = startIndex;
    // With a start index of 4, A_Extra is bound at 4 and 5 is returned.
    BindDataObj(i++, "A_Extra", A_Extra);
    return i;
}

}  // namespace hosttest_a
