/*
 * Writes the catalog's kinds and references as tab-separated lines, keeps them by library in a
 * table, and reads them back. IsCurrent compares the catalog's lines with the kept ones, Store
 * replaces the kept ones, and DeclareLeftOut parses those of the remaining libraries into the
 * catalog. Writer and parser agree by field position alone, so the number and order of fields are
 * the stored format.
 */
#include "tboledb/StoredRecordUses.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tboledb/RecordReference.h"
#include "tboledb/SqlCatalog.h"
#include "tboledb/SqlConnection.h"

namespace {

constexpr const char* kTable = "TB_RecordUses";
constexpr char kField = '\t';

// Empty parts stay as empty fields, so the parser can count on positions: "use", "" and "x" give
// two separators in a row.
std::string UseFieldsJoined(const std::vector<std::string>& parts, char separator) {
    size_t size = parts.size();
    for (const std::string& part : parts) size += part.size();
    std::string joined;
    joined.reserve(size);
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) joined += separator;
        joined += parts[i];
    }
    return joined;
}

std::vector<std::string> UseFieldsSplit(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    // getline gives no part after a last separator: "a,b," would yield two parts, not three. A
    // kind without a label column ends that way and must still count seven fields. Empty text
    // gives no part, so an empty column list comes back empty.
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

// A value as text that reads back as the same alternative.
std::string TaggedValueText(const DbValue& value) {
    if (const auto* whole = std::get_if<long long>(&value)) return "i" + std::to_string(*whole);
    if (const auto* real = std::get_if<double>(&value)) {
        std::ostringstream out;
        // Seventeen significant digits bring a double back to the same value; the stream's default
        // of six would not.
        out.precision(17);
        out << *real;
        return "d" + out.str();
    }
    return "s" + std::get<std::string>(value);
}

// The first character picks the alternative: "i7" gives the integer 7, "s7" the text "7". Empty
// text reads as the integer 0.
DbValue ValueOf(const std::string& text) {
    if (text.empty()) return 0LL;
    const std::string rest = text.substr(1);
    if (text[0] == 'i') return std::stoll(rest);
    if (text[0] == 'd') return std::stod(rest);
    return rest;
}

std::string KindText(const RecordKind& k) {
    return UseFieldsJoined({"kind", k.kind, k.table, UseFieldsJoined(k.keyColumns, ','),
                            k.typeColumn, TaggedValueText(k.type), k.labelColumn},
                           kField);
}

// A use "1", a following row "0", a belonging one "2", a holding one "3".
std::string RoleText(RecordReference::Role role) {
    switch (role) {
        case RecordReference::USE:
            return "1";
        case RecordReference::BELONGS:
            return "2";
        case RecordReference::HOLDS:
            return "3";
        default:
            return "0";
    }
}

// Text other than "1", "2" or "3" reads as FOLLOWS, the counterpart of RoleText's default "0".
RecordReference::Role RoleOf(const std::string& text) {
    if (text == "1") return RecordReference::USE;
    if (text == "2") return RecordReference::BELONGS;
    return text == "3" ? RecordReference::HOLDS : RecordReference::FOLLOWS;
}

// Fifteen fields, read back by index in DeclareLine. A new one can only go at the end, with its
// new count accepted there, or lines already kept would be misread.
std::string ReferenceText(const RecordReference& r) {
    return UseFieldsJoined(
        {"use", r.kind, r.table, UseFieldsJoined(r.columns, ','), r.what, r.typeColumn,
         TaggedValueText(r.type), r.selfColumn, RoleText(r.role), r.otherTypes ? "1" : "0",
         r.through, r.throughColumn, r.rowsWhere, r.labelColumn, r.labelWhat},
        kField);
}

// Declares in `catalog` what `text` (KindText, ReferenceText) says; false for a line it does not
// read (written by a later program): that library's uses are then left to it.
bool DeclareLine(SqlCatalog& catalog, const std::string& library, const std::string& text) {
    const std::vector<std::string> f = UseFieldsSplit(text, kField);
    if (f.size() == 7 && f[0] == "kind") {
        catalog.DeclareKind({f[1], f[2], UseFieldsSplit(f[3], ','), f[4], ValueOf(f[5]), f[6]},
                            library);
        return true;
    }
    // A use kept before uses had a condition of their rows has none, nor a label.
    if ((f.size() != 12 && f.size() != 13 && f.size() != 15) || f[0] != "use") return false;
    RecordReference r{f[1], f[2], UseFieldsSplit(f[3], ','), f[4], f[5], ValueOf(f[6]), f[7]};
    r.role = RoleOf(f[8]);
    r.otherTypes = f[9] == "1";
    r.through = f[10];
    r.throughColumn = f[11];
    // The count tells which fields are there: 12 end with throughColumn, 13 add rowsWhere, 15 add
    // both label fields.
    if (f.size() >= 13) r.rowsWhere = f[12];
    if (f.size() == 15) {
        r.labelColumn = f[13];
        r.labelWhat = f[14];
    }
    catalog.DeclareReference(r, library);
    return true;
}

}  // namespace

std::vector<StoredRecordUses::Line> StoredRecordUses::Loaded() const {
    const SqlCatalog& catalog = m_Connection.GetCatalog();
    std::vector<Line> lines;
    // Kinds and their libraries are parallel lists: entry i of one belongs to entry i of the
    // other.
    for (size_t i = 0; i < catalog.GetKinds().size(); ++i)
        lines.push_back({catalog.GetKindLibraries()[i], KindText(catalog.GetKinds()[i])});
    for (size_t i = 0; i < catalog.GetReferences().size(); ++i)
        lines.push_back(
            {catalog.GetReferenceLibraries()[i], ReferenceText(catalog.GetReferences()[i])});
    // Declared by no library (a test's own): nothing to keep for it.
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const Line& line) { return line.library.empty(); }),
                lines.end());
    return lines;
}

bool StoredRecordUses::HasTable(const std::string& name) {
    return !m_Connection
                .Query(
                    "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE",
                    {name})
                .empty();
}

std::set<std::string> StoredRecordUses::LoadedLibraries() const {
    const SqlCatalog& catalog = m_Connection.GetCatalog();
    std::set<std::string> libraries(catalog.GetKindLibraries().begin(),
                                    catalog.GetKindLibraries().end());
    libraries.insert(catalog.GetReferenceLibraries().begin(),
                     catalog.GetReferenceLibraries().end());
    // The empty name stands for declarations Loaded drops as well.
    libraries.erase(std::string());
    return libraries;
}

const std::vector<StoredRecordUses::Line>& StoredRecordUses::Kept() {
    if (m_Kept) return *m_Kept;
    // Set before the table is looked for, so a database without it is remembered as an empty list
    // and not asked again.
    m_Kept.emplace();
    if (!HasTable(kTable)) return *m_Kept;
    for (auto& row : m_Connection.Query(std::string("SELECT \"Library\", \"Declaration\" FROM ") +
                                        kTable + " ORDER BY \"Library\", \"Position\""))
        m_Kept->push_back(
            {std::move(std::get<std::string>(row[0])), std::move(std::get<std::string>(row[1]))});
    return *m_Kept;
}

bool StoredRecordUses::IsCurrent() {
    std::vector<Line> now = Loaded();
    const std::set<std::string> libraries = LoadedLibraries();
    // Pointers into m_Kept, which stays unchanged until the comparison ends. Both sides are
    // sorted, so the order of declaration does not matter, while a line declared twice must also
    // be kept twice.
    std::vector<const Line*> kept;
    for (const Line& line : Kept())
        if (libraries.count(line.library)) kept.push_back(&line);
    if (kept.size() != now.size()) return false;
    const auto byLibraryAndText = [](const Line& a, const Line& b) {
        return std::tie(a.library, a.text) < std::tie(b.library, b.text);
    };
    std::sort(kept.begin(), kept.end(),
              [&](const Line* a, const Line* b) { return byLibraryAndText(*a, *b); });
    std::sort(now.begin(), now.end(), byLibraryAndText);
    for (size_t i = 0; i < now.size(); ++i)
        if (kept[i]->library != now[i].library || kept[i]->text != now[i].text) return false;
    return true;
}

void StoredRecordUses::Store() {
    m_Connection.ExecuteScript(std::string("CREATE TABLE IF NOT EXISTS ") + kTable +
                               " (\"Library\" TEXT NOT NULL COLLATE NOCASE, \"Position\" INTEGER "
                               "NOT NULL, \"Declaration\" TEXT NOT NULL, PRIMARY KEY (\"Library\", "
                               "\"Position\"))");
    const std::vector<Line> loaded = Loaded();
    // Forgets the lines read earlier, so the next Kept reads the table as it is after this change.
    m_Kept.reset();
    for (const std::string& library : LoadedLibraries())
        m_Connection.Execute(std::string("DELETE FROM ") + kTable + " WHERE \"Library\" = ?",
                             {library});
    // Runs on across libraries. Loaded lists kinds before references, so with one of each from A
    // and B, A may get 1 and 3, B 2 and 4; ordering by position still puts each library's kinds
    // first.
    long long position = 0;
    for (const Line& line : loaded)
        m_Connection.Execute(std::string("INSERT INTO ") + kTable +
                                 " (\"Library\", \"Position\", \"Declaration\") VALUES (?, ?, ?)",
                             {line.library, ++position, line.text});
}

void StoredRecordUses::DeclareLeftOut() {
    SqlCatalog& catalog = m_Connection.GetCatalog();
    // Taken before the loop, because DeclareLine adds libraries to the catalog. A set taken inside
    // it would count a library as loaded after its first line and skip the rest.
    const std::set<std::string> loaded = LoadedLibraries();
    for (const Line& line : Kept()) {
        if (loaded.count(line.library)) continue;
        if (!DeclareLine(catalog, line.library, line.text)) continue;
        const std::vector<std::string> f = UseFieldsSplit(line.text, kField);
        // Field 2 is the table in both sorts of line; field 10, in a use alone, is the table it
        // goes through. DeclareLine has already checked that there are enough fields.
        if (HasTable(f[2])) catalog.HoldTable(f[2]);
        if (f[0] == "use" && !f[10].empty() && HasTable(f[10])) catalog.HoldTable(f[10]);
    }
}
