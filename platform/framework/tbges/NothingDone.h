#pragma once
// A batch run that found nothing to do has failed, and says why: neither the user nor the
// program that started it may read a success into it, and what the run wrote on the way (a
// mark, a link row) is not kept, for its transaction is not committed.
#include <string>

class CDiagnostic;

// True when `done` is 0; then `why`, which tells what the selection found nothing of, is the
// run's error in `messages`.
bool NothingDone(CDiagnostic& messages, long long done, const std::string& why);
