/*
 * Removes the user option from a command's arguments and sets the name as the login user. The scan
 * starts after the first argument and stops at the bound shared with the date option, so later
 * arguments stay as typed.
 */
#include "host/UserOption.h"

#include "host/ApplicationDateOption.h"
#include "tbgeneric/LoginInfo.h"
#include "tbgeneric/Utf8Text.h"

namespace {
constexpr size_t kMostUserCharacters = 64;

bool IsUserName(const std::string& name) {
    if (name.empty() || Utf8Text::Length(name) > kMostUserCharacters) return false;
    // Unsigned, because the bytes of an accented letter would be negative as signed char and count
    // as below 0x20.
    for (const unsigned char c : name)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}
}  // namespace

bool UserOption::Take(std::vector<std::string>& args, std::string& error) {
    size_t end = ApplicationDateOption::CommonOptionsEnd(args);
    bool taken = false;
    for (size_t i = 1; i < end;) {
        if (args[i] != "--user") {
            ++i;
            continue;
        }
        if (taken) {
            error = "--user is given twice";
            return false;
        }
        if (i + 1 >= end || !IsUserName(args[i + 1])) {
            error = "--user takes a user name of 1 to 64 characters, without control characters";
            return false;
        }
        AfxGetLoginInfo()->SetUserName(args[i + 1]);
        args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
        // The erase moved the next argument to `i`, so only the bound changes.
        end -= 2;
        taken = true;
    }
    return true;
}
