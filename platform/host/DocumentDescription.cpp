#include "host/DocumentDescription.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "host/HostError.h"
#include "host/MessageBoxAnswers.h"

namespace {
using Json = nlohmann::ordered_json;

// The library's messages start with "[json.exception.<kind>.<n>] ".
std::string Reason(const std::exception& e) {
    std::string text = e.what();
    if (text.rfind("[json.exception.", 0) == 0)
        if (const size_t end = text.find("] "); end != std::string::npos) text.erase(0, end + 2);
    return text;
}

DocumentDescription::Value ValueOf(const Json& value, const std::string& where) {
    switch (value.type()) {
        case Json::value_t::string:
            return {value.get<std::string>(), std::nullopt};
        case Json::value_t::boolean:
            return {value.get<bool>() ? "true" : "false", value.get<bool>()};
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return {value.dump(), std::nullopt};
        case Json::value_t::null:
            return {};
        default:
            throw HostError(where + " must be text, a number, true, false or null");
    }
}

DocumentDescription::Fields FieldsOf(const Json& object, const std::string& where) {
    if (!object.is_object()) throw HostError(where + " must be an object of fields and values");
    DocumentDescription::Fields fields;
    for (const auto& [name, value] : object.items()) {
        if (name.empty()) throw HostError(where + " has a field without a name");
        fields.emplace_back(name, ValueOf(value, "the value of \"" + name + "\" in " + where));
    }
    return fields;
}
}  // namespace

DocumentDescription DocumentDescription::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw HostError("cannot read the JSON file " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    try {
        return Parse(text.str());
    } catch (const HostError& e) {
        throw HostError("the JSON file " + file.string() + ": " + e.what());
    }
}

DocumentDescription DocumentDescription::Parse(const std::string& text) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::exception& e) {
        throw HostError(Reason(e));
    }
    if (!json.is_object()) throw HostError("the description must be a JSON object");
    DocumentDescription description;
    bool headerSeen = false;
    for (const auto& [key, value] : json.items()) {
        if (key == "header") {
            description.m_Header = FieldsOf(value, "\"header\"");
            headerSeen = true;
        } else if (key == "lines") {
            if (!value.is_array()) throw HostError("\"lines\" must be an array of objects");
            for (size_t i = 0; i < value.size(); ++i)
                description.m_Lines.push_back(
                    FieldsOf(value[i], "line " + std::to_string(i + 1) + " of \"lines\""));
            description.m_bLinesFirst = !headerSeen;
        } else if (key == "grid") {
            if (!value.is_string() || value.get<std::string>().empty())
                throw HostError("\"grid\" must be the name or id of a grid");
            description.m_Grid = value.get<std::string>();
        } else if (key == "answers") {
            if (!value.is_array()) throw HostError("\"answers\" must be an array");
            for (const Json& answer : value) {
                const auto id = answer.is_string()
                                    ? MessageBoxAnswers::FromName(answer.get<std::string>())
                                    : std::nullopt;
                if (!id)
                    throw HostError("the answer " + answer.dump() +
                                    " is none of ok, cancel, yes, no, abort, retry, ignore");
                description.m_Answers.push_back(*id);
            }
        } else if (key == "files") {
            if (!value.is_array()) throw HostError("\"files\" must be an array of paths");
            for (const Json& file : value) {
                if (!file.is_string() || file.get<std::string>().empty())
                    throw HostError("each of \"files\" must be the path of a file");
                description.m_Files.push_back(file.get<std::string>());
            }
        } else {
            throw HostError("unknown key \"" + key +
                            "\" (expected header, lines, grid, answers, files)");
        }
    }
    return description;
}
