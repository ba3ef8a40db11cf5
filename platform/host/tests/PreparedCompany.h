#pragma once
// A company a test program's cases start from, made once by whichever case asks first and
// copied by every other (testing/PreparedFile.h), named by the commands that make it.
#include <filesystem>
#include <functional>
#include <vector>

#include "testing/CompanyFilesScenario.h"

class PreparedCompany {
public:
    // The company file that `make` writes to the path it is given, made from `recipe` (which
    // names it); empty when `make` failed (its failure is the test's). Any other file made once
    // per build (what `describe` prints) is kept alike, under its own `extension`.
    static std::filesystem::path Of(const std::vector<CompanyFilesScenario::Command>& recipe,
                                    const std::function<void(const std::filesystem::path&)>& make,
                                    const char* extension = ".db");
};
