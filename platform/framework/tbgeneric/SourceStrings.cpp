/*
 * Keeps translations in one process-wide table keyed by source and text together, so the same text
 * can be translated differently for two sources; a text without an entry comes back unchanged.
 */
#include "tbgeneric/SourceStrings.h"

#include <map>
#include <utility>

namespace {
std::map<std::pair<std::string, std::string>, std::string>& Table() {
    static std::map<std::pair<std::string, std::string>, std::string> table;
    return table;
}
}  // namespace

std::string SourceStrings::Load(const std::string& source, const std::string& text) {
    const auto it = Table().find({source, text});
    return it != Table().end() ? it->second : text;
}

void SourceStrings::AddTranslation(const std::string& source, const std::string& text,
                                   const std::string& translation) {
    Table()[{source, text}] = translation;
}

void SourceStrings::ClearTranslations() { Table().clear(); }
