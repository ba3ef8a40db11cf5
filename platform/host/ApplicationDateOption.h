#pragma once
// "--date YYYY-MM-DD", which every command takes: the application date the documents work
// with (a new document's date, the fiscal period of the stock), today when absent.
#include <string>
#include <vector>

class ApplicationDateOption {
public:
    // Takes "--date VALUE" out of the command's options (for "call", only before the
    // function's name) and sets the application date. False, with the reason in `error`, when
    // the value is not a date of that form or the option is given twice.
    static bool Take(std::vector<std::string>& args, std::string& error);
    // Where the options every command takes end: for "call", at its function's name (its
    // arguments may look like options); for the others, at the end.
    static size_t CommonOptionsEnd(const std::vector<std::string>& args);
};
