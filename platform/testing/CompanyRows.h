#pragma once
// A whole company read back from its file, to be compared with another: every row of every
// table, each led by its table's name. Two companies differ by the rows one holds and the other
// lacks, counted as multisets (the order rows are stored in is no part of what a road leaves).
#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "tboledb/SqlConnection.h"

class CompanyRows {
public:
    using Rows = std::vector<std::vector<DbValue>>;
    // Whether a table's column is left out of the comparison; asked with an empty column, whether
    // the whole table is.
    using LeftOut = std::function<bool(const std::string& table, const std::string& column)>;
    // The SQL a column is read through, given its quoted name; empty: the column as stored.
    using Read = std::function<std::string(const std::string& table, const std::string& column,
                                           const std::string& quoted)>;

    // Every row of every table, tables by name and rows in stored order. The time of day a run
    // stamps (a repriced row's change) differs between any two runs: the date alone is kept.
    static Rows Of(const std::filesystem::path& db, const LeftOut& leftOut = {},
                   const Read& read = {}) {
        SqlConnection company;
        company.Open(db.string(), false);
        Rows all;
        for (const auto& table :
             company.Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
            const std::string name = std::get<std::string>(table[0]);
            if (leftOut && leftOut(name, "")) continue;
            for (auto row : company.Query("SELECT " + Columns(company, name, leftOut, read) +
                                          " FROM \"" + name + "\" ORDER BY rowid")) {
                row.insert(row.begin(), name);
                all.push_back(std::move(row));
            }
        }
        for (auto& row : all)
            for (DbValue& value : row) MaskClock(value);
        return all;
    }

    // The rows of one company the other lacks, a few of each side ("+" found only, "-" expected
    // only); empty when they hold the same rows as many times each.
    static std::string Difference(const Rows& found, const Rows& expected, size_t shown = 8) {
        const std::vector<std::string> a = Lines(found), b = Lines(expected);
        std::vector<std::string> extra, missing;
        std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(extra));
        std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(missing));
        std::string text;
        for (size_t i = 0; i < extra.size() && i < shown; ++i) text += "  + " + extra[i] + "\n";
        if (extra.size() > shown)
            text += "  + ... " + std::to_string(extra.size() - shown) + " more\n";
        for (size_t i = 0; i < missing.size() && i < shown; ++i) text += "  - " + missing[i] + "\n";
        if (missing.size() > shown)
            text += "  - ... " + std::to_string(missing.size() - shown) + " more\n";
        return text;
    }

    // A company file copied over another; a killed program's journal beside the copy would be
    // read into it.
    static void Copy(const std::filesystem::path& from, const std::filesystem::path& to) {
        for (const char* journal : {"-wal", "-shm", "-journal"})
            std::filesystem::remove(to.string() + journal);
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    }

private:
    static std::string Columns(SqlConnection& company, const std::string& table,
                               const LeftOut& leftOut, const Read& read) {
        if (!leftOut && !read) return "*";
        std::string list;
        for (const auto& column : company.Query("PRAGMA table_info(\"" + table + "\")")) {
            const std::string name = std::get<std::string>(column[1]);
            if (leftOut && leftOut(table, name)) continue;
            const std::string quoted = "\"" + name + "\"";
            const std::string expression = read ? read(table, name, quoted) : "";
            list += (list.empty() ? "" : ", ") + (expression.empty() ? quoted : expression);
        }
        // A table all of whose columns are left out still counts its rows.
        return list.empty() ? "COUNT(*)" : list;
    }
    static void MaskClock(DbValue& value) {
        static const std::regex stamp(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)");
        if (auto* text = std::get_if<std::string>(&value); text && std::regex_match(*text, stamp))
            text->replace(11, 8, "--:--:--");
    }
    static std::vector<std::string> Lines(const Rows& rows) {
        std::vector<std::string> all;
        for (const auto& row : rows) {
            std::string line;
            for (const DbValue& value : row) line += Text(value) + "|";
            all.push_back(std::move(line));
        }
        std::sort(all.begin(), all.end());
        return all;
    }
    static std::string Text(const DbValue& value) {
        return std::visit(
            [](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                    return v;
                else
                    return std::to_string(v);
            },
            value);
    }
};
