/*
 * Joins each step's arguments and JSON, both ended by a newline, into the text that identifies the
 * recipe, so editing a step changes it.
 */
#include "PreparedCompany.h"

#include <string>

#include "testing/PreparedFile.h"

namespace fs = std::filesystem;

fs::path PreparedCompany::Of(const std::vector<CompanyFilesScenario::Command>& recipe,
                             const std::function<void(const fs::path&)>& make,
                             const char* extension) {
    std::string text;
    for (const auto& step : recipe) text += step.args + '\n' + step.json + '\n';
    return PreparedFile::Of(text, make, extension);
}
