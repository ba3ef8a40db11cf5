#include "roviradavorov/documents/CargoPlanNumbering.h"

#include <cstdio>

namespace haulforms {

namespace {

// Past 18 digits a counter no longer fits a long: it counts as no number.
long CounterOf(const std::string& digits) {
    if (digits.empty() || digits.size() > 18) return 0;
    long value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

CargoPlanNumber NextCargoPlanNumber(long previousId, const std::string& previousNumber, int year) {
    char yearText[16];
    std::snprintf(yearText, sizeof yearText, "%u/", static_cast<unsigned>(year));
    const std::string full(yearText);
    const std::string prefix = full.size() >= 3 ? full.substr(full.size() - 3) : full;

    CargoPlanNumber next;
    next.id = previousId + 1;
    long counter = 1;
    if (previousId != 0 && previousNumber.compare(0, prefix.size(), prefix) == 0)
        counter = CounterOf(previousNumber.substr(prefix.size())) + 1;
    char counterText[32];
    std::snprintf(counterText, sizeof counterText, "%05ld", counter);
    next.number = prefix + counterText;
    return next;
}

}  // namespace haulforms
