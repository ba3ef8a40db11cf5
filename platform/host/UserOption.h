#pragma once
// "--user NAME", which every command takes: the user the program works for, whose own
// defaults the documents read (his sales defaults); the login name when absent.
#include <string>
#include <vector>

class UserOption {
public:
    // Takes "--user NAME" out of the command's options (for "call", only before the function's
    // name) and names the user. False, with the reason in `error`, when the name is empty,
    // longer than 64 characters or holds a control character, or the option is given twice.
    static bool Take(std::vector<std::string>& args, std::string& error);
};
