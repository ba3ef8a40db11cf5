/*
 * Turns the JSON value of "load" into DocumentLoad entries and refuses a malformed one with a
 * HostError that names the entry at fault. Parse takes one object or an array and passes each
 * object to LoadOf, which checks every key as it meets it and, at the end, that both were there.
 */
#include "host/DocumentLoad.h"

#include "host/HostError.h"

namespace {

DocumentLoad LoadOf(const nlohmann::ordered_json& value, const std::string& where) {
    if (!value.is_object())
        throw HostError(where + " must be an object with \"finder\" and \"documents\"");
    DocumentLoad load;
    for (const auto& [key, item] : value.items()) {
        if (key == "finder") {
            if (!item.is_string() || item.get<std::string>().empty())
                throw HostError("\"finder\" of " + where +
                                " must be the namespace of a loading form");
            load.finder = item.get<std::string>();
        } else if (key == "documents") {
            if (!item.is_array() || item.empty())
                throw HostError("\"documents\" of " + where + " must be a non-empty array");
            for (const auto& document : item) {
                // An id must be above 0 because 0 marks an entry named by its number: 7 becomes
                // {7, ""}, "A/12" becomes {0, "A/12"}, while 0, 1.5 and "" are refused.
                if (document.is_number_integer() && document.get<long long>() > 0)
                    load.documents.push_back({document.get<long long>(), ""});
                else if (document.is_string() && !document.get<std::string>().empty())
                    load.documents.push_back({0, document.get<std::string>()});
                else
                    throw HostError("each of \"documents\" of " + where +
                                    " must be a document id (from 1) or a document number");
            }
        } else {
            throw HostError("unknown key \"" + key + "\" of " + where +
                            " (expected finder, documents)");
        }
    }
    // A key that was present has already been checked as non-empty, so an empty member means its
    // key was missing.
    if (load.finder.empty() || load.documents.empty())
        throw HostError(where + " needs \"finder\" and \"documents\"");
    return load;
}

}  // namespace

std::vector<DocumentLoad> DocumentLoad::Parse(const nlohmann::ordered_json& value) {
    std::vector<DocumentLoad> loads;
    if (!value.is_array()) {
        loads.push_back(LoadOf(value, "\"load\""));
        return loads;
    }
    if (value.empty()) throw HostError("\"load\" must not be an empty array");
    // Messages count entries from 1, so index 0 is "load 1".
    for (size_t i = 0; i < value.size(); ++i)
        loads.push_back(LoadOf(value[i], "load " + std::to_string(i + 1) + " of \"load\""));
    return loads;
}
