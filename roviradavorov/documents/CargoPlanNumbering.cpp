/*
 * Works out the id and number of the next cargo plan from values the caller has already read. The
 * id goes up by one from the highest, while the counter is taken only from numbers with the year's
 * prefix.
 */
#include "roviradavorov/documents/CargoPlanNumbering.h"

#include <algorithm>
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

// Keeps the last three characters of the year and its slash: 2024 gives "2024/" and then "24/",
// 2005 gives "05/". A shorter text, such as "5/" for year 5, is returned whole.
std::string CargoPlanPrefix(int year) {
    char yearText[16];
    std::snprintf(yearText, sizeof yearText, "%u/", static_cast<unsigned>(year));
    const std::string full(yearText);
    return full.size() >= 3 ? full.substr(full.size() - 3) : full;
}

// With highestId 57, year 2024 and the numbers 24/00007, 24/00012 and 23/00040, the result is id
// 58 and number 24/00013. With no number of that year the counter starts at 00001.
CargoPlanNumber NextCargoPlanNumber(long highestId, const std::vector<std::string>& numbers,
                                    int year) {
    const std::string prefix = CargoPlanPrefix(year);
    long highest = 0;
    for (const std::string& number : numbers)
        if (number.compare(0, prefix.size(), prefix) == 0)
            highest = std::max(highest, CounterOf(number.substr(prefix.size())));
    CargoPlanNumber next;
    next.id = highestId + 1;
    char counterText[32];
    std::snprintf(counterText, sizeof counterText, "%05ld", highest + 1);
    next.number = prefix + counterText;
    return next;
}

}  // namespace haulforms
