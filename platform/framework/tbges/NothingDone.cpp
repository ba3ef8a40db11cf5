/*
 * Only a count of exactly zero adds the error; a negative count passes as work done.
 */
#include "tbges/NothingDone.h"

#include "tbges/CDiagnostic.h"

bool NothingDone(CDiagnostic& messages, long long done, const std::string& why) {
    if (done != 0) return false;
    messages.Add(why, CDiagnostic::TYPE_ERROR);
    return true;
}
