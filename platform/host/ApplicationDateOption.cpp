/*
 * Finds the date option among the arguments, checks its value, sets the application date and
 * removes the pair, so later parsing does not see it. For "call" the search stops at the
 * function's name.
 */
#include "host/ApplicationDateOption.h"

#include <algorithm>
#include <cstdio>

#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/DataDate.h"

namespace {

bool ParseIsoDate(const std::string& text, DataDate& date) {
    int year = 0, month = 0, day = 0, read = 0;
    // The length is checked before the characters are indexed. %n gives how many characters were
    // read: "2024-05-1x" yields three numbers but stops at 9, so it is refused.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' ||
        std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &year, &month, &day, &read) != 3 || read != 10)
        return false;
    if (!DataDate::IsValidDate(day, month, year)) return false;
    date = DataDate(day, month, year);
    return true;
}

}  // namespace

size_t ApplicationDateOption::CommonOptionsEnd(const std::vector<std::string>& args) {
    if (args.empty() || args[0] != "call") return args.size();
    size_t at = 1;
    while (at < args.size() && args[at].rfind("--", 0) == 0) at += 2;
    // Options go in pairs, so a last option without its value steps past the end and is brought
    // back.
    return std::min(at, args.size());
}

bool ApplicationDateOption::Take(std::vector<std::string>& args, std::string& error) {
    size_t end = CommonOptionsEnd(args);
    bool taken = false;
    for (size_t i = 1; i < end;) {
        if (args[i] != "--date") {
            ++i;
            continue;
        }
        if (taken) {
            error = "--date is given twice";
            return false;
        }
        DataDate date;
        if (i + 1 >= end || !ParseIsoDate(args[i + 1], date)) {
            error = "--date takes a date YYYY-MM-DD";
            return false;
        }
        AfxSetApplicationDate(date);
        // The next argument moves into place `i`, so the index stays and only the end shrinks by
        // two.
        args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
        end -= 2;
        taken = true;
    }
    return true;
}
