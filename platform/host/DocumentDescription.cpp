#include "host/DocumentDescription.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "host/HostError.h"
#include "host/InputFile.h"
#include "host/MessageBoxAnswers.h"
#include "host/NearbyNames.h"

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

// "row" picks an existing row to change (from 1), "delete": true deletes it and "dblclick"
// names a column of the row to double-click once its fields are typed; every other key is a
// column.
DocumentDescription::Line LineOf(const Json& object, const std::string& where) {
    if (!object.is_object()) throw HostError(where + " must be an object of fields and values");
    DocumentDescription::Line line;
    Json columns = Json::object();
    for (const auto& [name, value] : object.items()) {
        if (name == "row") {
            // A grid holds at most as many rows as a whole number counts: a larger number
            // names none of them, never the row it would wrap to.
            if (!value.is_number_integer() || value.get<long long>() < 1 ||
                value.get<long long>() > std::numeric_limits<int>::max())
                throw HostError("\"row\" of " + where + " must be a row number from 1 to " +
                                std::to_string(std::numeric_limits<int>::max()));
            line.row = static_cast<int>(value.get<long long>());
        } else if (name == "delete") {
            if (!value.is_boolean())
                throw HostError("\"delete\" of " + where + " must be true or false");
            line.remove = value.get<bool>();
        } else if (name == "dblclick") {
            if (!value.is_string() || value.get<std::string>().empty())
                throw HostError("\"dblclick\" of " + where + " must name a column");
            line.doubleClick = value.get<std::string>();
        } else {
            columns[name] = value;
        }
    }
    if (line.remove && line.row == 0) throw HostError(where + " deletes a row: give its \"row\"");
    if (line.remove && (!columns.empty() || !line.doubleClick.empty()))
        throw HostError(where + " deletes its row: it takes no columns");
    line.fields = FieldsOf(columns, where);
    return line;
}

// A click on a chart:
// {"chart": name or id, "row": n, "col": n, "button": "left" or "right", "menu": text}.
DocumentDescription::ChartClick ReadChartClick(const Json& value, const std::string& where) {
    if (!value.is_object()) throw HostError("\"click\"" + where + " must be an object");
    DocumentDescription::ChartClick click;
    for (const auto& [key, item] : value.items()) {
        if (key == "chart" && (item.is_string() || item.is_number_unsigned())) {
            click.chart = item.is_string() ? item.get<std::string>()
                                           : std::to_string(item.get<unsigned long long>());
        } else if ((key == "row" || key == "col") && item.is_number_integer() &&
                   item.get<long long>() >= 1 && item.get<long long>() <= 32767) {
            (key == "row" ? click.row : click.col) = static_cast<int>(item.get<long long>());
        } else if (key == "button" && item.is_string() &&
                   (item.get<std::string>() == "left" || item.get<std::string>() == "right")) {
            click.right = item.get<std::string>() == "right";
        } else if (key == "menu" && item.is_string()) {
            click.menu = item.get<std::string>();
        } else {
            throw HostError("\"click\"" + where + ": \"" + key +
                            "\" is not chart (a name or id), row or col (from 1), button "
                            "(left or right) or menu (an item's text)");
        }
    }
    if (click.chart.empty() || click.row == 0 || click.col == 0)
        throw HostError("\"click\"" + where + " needs chart, row and col");
    return click;
}

// Reads "header", "grid" and "lines" into the page; false for any other key.
bool ReadPageKey(const std::string& key, const Json& value, DocumentDescription::Page& page,
                 bool& headerSeen, const std::string& where) {
    if (key == "header") {
        page.header = FieldsOf(value, "\"header\"" + where);
        headerSeen = true;
    } else if (key == "lines") {
        if (!value.is_array())
            throw HostError("\"lines\"" + where + " must be an array of objects");
        for (size_t i = 0; i < value.size(); ++i)
            page.lines.push_back(
                LineOf(value[i], "line " + std::to_string(i + 1) + " of \"lines\"" + where));
        page.linesFirst = !headerSeen;
    } else if (key == "grid") {
        if (!value.is_string() || value.get<std::string>().empty())
            throw HostError("\"grid\"" + where + " must be the name or id of a grid");
        page.grid = value.get<std::string>();
    } else {
        return false;
    }
    return true;
}

DocumentDescription::Load LoadOf(const Json& value, const std::string& where) {
    if (!value.is_object())
        throw HostError(where + " must be an object with \"finder\" and \"documents\"");
    DocumentDescription::Load load;
    for (const auto& [key, item] : value.items()) {
        if (key == "finder") {
            if (!item.is_string() || item.get<std::string>().empty())
                throw HostError("\"finder\" of " + where +
                                " must be the namespace of a loading form");
            load.finder = item.get<std::string>();
        } else if (key == "header") {
            load.header = FieldsOf(item, "\"header\" of " + where);
        } else if (key == "documents") {
            if (!item.is_array() || item.empty())
                throw HostError("\"documents\" of " + where + " must be a non-empty array");
            for (const auto& document : item) {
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
                            " (expected finder, header, documents)");
        }
    }
    if (load.finder.empty() || load.documents.empty())
        throw HostError(where + " needs \"finder\" and \"documents\"");
    return load;
}

// "load": one object or an array of them, run in order.
std::vector<DocumentDescription::Load> LoadsOf(const Json& value) {
    std::vector<DocumentDescription::Load> loads;
    if (!value.is_array()) {
        loads.push_back(LoadOf(value, "\"load\""));
        return loads;
    }
    if (value.empty()) throw HostError("\"load\" must not be an empty array");
    for (size_t i = 0; i < value.size(); ++i)
        loads.push_back(LoadOf(value[i], "load " + std::to_string(i + 1) + " of \"load\""));
    return loads;
}

}  // namespace

DocumentDescription DocumentDescription::Read(const std::filesystem::path& file) {
    const std::string text = InputFile::Read(file, "the JSON file");
    try {
        return Parse(text);
    } catch (const HostError& e) {
        throw HostError("the JSON file " + file.string() + ": " + e.what());
    }
}

DocumentDescription DocumentDescription::Parse(const std::string& text) {
    Json json;
    try {
        // Refused while parsing, before a deep value is built: writing or freeing 50,000
        // nested arrays would exhaust the stack.
        json = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            if (depth > kMaxDepth)
                throw HostError("the description nests deeper than " + std::to_string(kMaxDepth) +
                                " levels");
            return true;
        });
    } catch (const Json::exception& e) {
        throw HostError(Reason(e));
    }
    if (!json.is_object()) throw HostError("the description must be a JSON object");
    DocumentDescription description;
    bool headerSeen = false;
    for (const auto& [key, value] : json.items()) {
        if (ReadPageKey(key, value, description.m_Page, headerSeen, "")) continue;
        if (key == "answers") {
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
        } else if (key == "pages") {
            if (!value.is_array()) throw HostError("\"pages\" must be an array of objects");
            for (size_t i = 0; i < value.size(); ++i) {
                const std::string where = " of page " + std::to_string(i + 1);
                if (!value[i].is_object())
                    throw HostError("page " + std::to_string(i + 1) + " must be an object");
                Page page;
                bool pageHeaderSeen = false;
                for (const auto& [pageKey, pageValue] : value[i].items())
                    if (!ReadPageKey(pageKey, pageValue, page, pageHeaderSeen, where))
                        throw HostError("unknown key \"" + pageKey + "\"" + where +
                                        NearbyNames::Hint(pageKey, {"header", "lines", "grid"}) +
                                        " (expected header, lines, grid)");
                description.m_Pages.push_back(std::move(page));
            }
        } else if (key == "commands") {
            if (!value.is_array()) throw HostError("\"commands\" must be an array");
            for (size_t i = 0; i < value.size(); ++i) {
                const Json& command = value[i];
                Command step;
                if (command.is_string())
                    step.press = command.get<std::string>();
                else if (command.is_number_unsigned())
                    step.press = std::to_string(command.get<unsigned long long>());
                if (command.is_object()) {
                    const std::string where = " of command " + std::to_string(i + 1);
                    bool stepHeaderSeen = false;
                    for (const auto& [stepKey, stepValue] : command.items()) {
                        if (stepKey == "click" && command.size() == 1) {
                            step.click = ReadChartClick(stepValue, where);
                            continue;
                        }
                        if (!ReadPageKey(stepKey, stepValue, step.typed, stepHeaderSeen, where))
                            throw HostError(
                                "unknown key \"" + stepKey + "\"" + where +
                                NearbyNames::Hint(stepKey, {"header", "lines", "grid", "click"}) +
                                " (expected header, lines, grid, or click alone)");
                    }
                } else if (step.press.empty()) {
                    throw HostError("the command " + command.dump() +
                                    " must be the name or id of a button, or an object of "
                                    "header, lines and grid to type");
                }
                description.m_Commands.push_back(std::move(step));
            }
            description.m_bCommandsGiven = true;
        } else if (key == "stop") {
            if (!value.is_number_unsigned() || value.get<unsigned long long>() == 0 ||
                value.get<unsigned long long>() > 1000000000ULL)
                throw HostError("\"stop\" must be the number of a row of the run, from 1");
            description.m_nStopAtRow = static_cast<int>(value.get<unsigned long long>());
        } else if (key == "files") {
            if (!value.is_array()) throw HostError("\"files\" must be an array of paths");
            for (const Json& file : value) {
                if (!file.is_string() || file.get<std::string>().empty())
                    throw HostError("each of \"files\" must be the path of a file");
                description.m_Files.push_back(file.get<std::string>());
            }
        } else if (key == "operations") {
            if (!value.is_object())
                throw HostError("\"operations\" must be an object of tags ticked or not");
            for (const auto& [tag, ticked] : value.items()) {
                if (!ticked.is_boolean())
                    throw HostError("the operation \"" + tag + "\" must be true or false");
                description.m_Operations.emplace_back(tag, ticked.get<bool>());
            }
        } else if (key == "load") {
            description.m_Loads = LoadsOf(value);
        } else {
            throw HostError(
                "unknown key \"" + key + "\"" +
                NearbyNames::Hint(key, {"header", "lines", "grid", "answers", "files", "pages",
                                        "commands", "operations", "stop", "load"}) +
                " (expected header, lines, grid, answers, files, pages, commands, "
                "operations, stop, load)");
        }
    }
    return description;
}
