/*
 * Keeps track of what people did by hand to rows that the program derives from others, so that
 * deriving them again can respect it. A declaration, built by chained calls, says which columns
 * identify a row, which may be typed and which acts count. RecordSave compares the rows before and
 * after a save and stores the acts in one table, under a key made from the identity. ActsOn reads
 * them back, and Rewrite uses them to leave typed columns alone. The acts table is created by the
 * first act recorded, so the code that reads, moves or deletes acts checks for it first.
 */
#include "tboledb/DerivedRow.h"

#include <map>
#include <utility>
#include <variant>

#include "tbgeneric/DataObj.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/DerivedRowKeys.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlRecord.h"

namespace {

constexpr const char* kActsTable = "TB_PersonActs";
// Between the identity's values, and after the last, so that a key's leading values never
// match a longer value's start.
constexpr char kValueEnd = '\x1f';

bool Listed(const std::vector<std::string>& columns, const std::string& column) {
    for (const std::string& c : columns)
        if (EqualNoCase(c, column)) return true;
    return false;
}

bool HasActsTable(SqlConnection& company) {
    return !company
                .Query("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?",
                       {std::string(kActsTable)})
                .empty();
}

// The row key has no NOCASE, unlike the names: it matches because TextOf and LeadingKey both put
// text in upper case, and they must go on agreeing. The primary key spans the four columns, which
// lets repeated acts be ignored on insert.
void EnsureActsTable(SqlConnection& company) {
    company.ExecuteScript(std::string("CREATE TABLE IF NOT EXISTS ") + kActsTable +
                          " (\"TableName\" TEXT NOT NULL COLLATE NOCASE, \"RowKey\" TEXT NOT "
                          "NULL, \"Act\" TEXT NOT NULL, \"ColumnName\" TEXT NOT NULL COLLATE "
                          "NOCASE, PRIMARY KEY (\"TableName\", \"RowKey\", \"Act\", "
                          "\"ColumnName\"))");
}

std::string TextOf(const DataObj& value) {
    const DbValue stored = value.GetDbValue();
    if (const auto* number = std::get_if<long long>(&stored)) return std::to_string(*number);
    if (const auto* real = std::get_if<double>(&stored)) return std::to_string(*real);
    // Codes compare whatever their case.
    return ToUpper(std::get<std::string>(stored));
}

}  // namespace

bool DerivedRow::Acts::Did(Act act) const {
    for (const auto& [a, column] : done)
        if (a == act) return true;
    return false;
}

// Looks at typed acts alone: a column recorded under another act, such as cancelled, does not
// count as typed.
bool DerivedRow::Acts::TypedColumn(const std::string& column) const {
    for (const auto& [a, c] : done)
        if (a == Act::Typed && EqualNoCase(c, column)) return true;
    return false;
}

DerivedRow DerivedRow::Of(std::string table, std::string window) {
    DerivedRow row;
    row.table = std::move(table);
    row.window = std::move(window);
    return row;
}

// Returns a copy of the catalog's declaration. With no default connection, or no declaration for
// the table, the result has no identity columns, so its keys are empty and Record stores nothing.
DerivedRow DerivedRow::DeclaredFor(const std::string& table) {
    SqlConnection* company = AfxGetDefaultSqlConnection();
    const DerivedRow* declared = company ? company->GetCatalog().FindDerived(table) : nullptr;
    return declared ? *declared : Of(table, "");
}

DerivedRow& DerivedRow::Identity(std::vector<std::string> columns) {
    identity = std::move(columns);
    return *this;
}

DerivedRow& DerivedRow::Typed(std::vector<std::string> columns) {
    typed = std::move(columns);
    return *this;
}

DerivedRow& DerivedRow::WhenGone(Gone what) {
    gone = what;
    return *this;
}

DerivedRow& DerivedRow::HandMade(std::string column) {
    handMade = std::move(column);
    return *this;
}

DerivedRow& DerivedRow::OwnId(std::string column) {
    ownId = std::move(column);
    return *this;
}

// May be called several times, even for the same act with another column; the calls add up, while
// the setters above replace what they held.
DerivedRow& DerivedRow::Does(Act act, std::string column) {
    acts.emplace_back(act, std::move(column));
    return *this;
}

DerivedRow& DerivedRow::Reads(std::vector<std::string> masters) {
    reads = std::move(masters);
    return *this;
}

bool DerivedRow::IsTyped(const std::string& column) const {
    return Listed(typed, column);
}

// Typed comes from the list of typed columns, the rest from Does. An act declared for two columns
// appears twice.
std::vector<DerivedRow::Act> DerivedRow::ActsAPersonMayDo() const {
    std::vector<Act> may;
    if (!typed.empty()) may.push_back(Act::Typed);
    for (const auto& [act, column] : acts) may.push_back(act);
    return may;
}

// These words are stored in the acts table and matched by ActsOn, so changing one would leave the
// acts already recorded unread.
const char* DerivedRow::NameOf(Act act) {
    switch (act) {
        case Act::Typed:
            return "typed";
        case Act::Deleted:
            return "deleted";
        case Act::Retyped:
            return "retyped";
        case Act::Cancelled:
            return "cancelled";
        case Act::Returned:
            return "returned";
        case Act::Kept:
            return "kept";
    }
    return "";
}

// Joins the identity's values, each followed by the separator: code ab1 and number 7 give AB1,
// separator, 7, separator. An empty result means the row cannot be identified, and callers then
// record nothing for it.
std::string DerivedRow::KeyOf(const SqlRecord& row) const {
    std::string key;
    for (const std::string& column : identity) {
        const DataObj* value = row.GetDataObjFromColumnName(column);
        if (!value) return {};
        // An empty number or date means the row names no source. An empty string is accepted as a
        // value and adds just its separator.
        if (value->GetDataType() != DataType::String && value->IsEmpty()) return {};
        key += TextOf(*value);
        key += kValueEnd;
    }
    return key;
}

// Builds the start of a key in the form KeyOf gives it, so the values must come in the identity's
// order and be written as TextOf writes them. No values give an empty key.
std::string DerivedRow::LeadingKey(const std::vector<std::string>& leading) {
    std::string key;
    for (const std::string& value : leading) key += ToUpper(value) + kValueEnd;
    return key;
}

void DerivedRow::Record(SqlConnection& company, const std::string& key, Act act,
                        const std::string& column) const {
    if (key.empty()) return;
    EnsureActsTable(company);
    // Saving the same change twice leaves one row, as the primary key makes the second insert a
    // no-op.
    company.Execute(std::string("INSERT OR IGNORE INTO ") + kActsTable +
                        " (\"TableName\", \"RowKey\", \"Act\", \"ColumnName\") VALUES (?, ?, ?, ?)",
                    {table, key, std::string(NameOf(act)), column});
}

// Pairs each row read with its saved version and records what differs. With rows 1 and 2 read and
// 1 and 3 saved, row 1 is compared, row 2 counts as deleted, and row 3 has nothing to compare
// with.
void DerivedRow::RecordSave(SqlConnection& company, const std::vector<const SqlRecord*>& before,
                            const std::vector<const SqlRecord*>& after) const {
    // The saved rows by their own number; a window of one row pairs it with itself.
    std::map<std::string, const SqlRecord*> saved;
    for (const SqlRecord* row : after) {
        const DataObj* id = ownId.empty() ? nullptr : row->GetDataObjFromColumnName(ownId);
        // Without an own id column the rows share the empty key, which is why that form suits a
        // window of one row. With one, a saved row that has no number yet is left out.
        if (ownId.empty() || (id && !id->IsEmpty())) saved[id ? TextOf(*id) : ""] = row;
    }
    for (const SqlRecord* read : before) {
        // Taken from the row as it was read, since the save may have changed the identity columns
        // themselves.
        const std::string key = KeyOf(*read);
        if (key.empty()) continue;
        const DataObj* id = ownId.empty() ? nullptr : read->GetDataObjFromColumnName(ownId);
        const auto found = saved.find(id ? TextOf(*id) : "");
        if (found == saved.end()) {
            // A missing row is recorded only if the declaration lists deletion among its acts.
            for (const auto& [act, column] : acts)
                if (act == Act::Deleted) Record(company, key, Act::Deleted);
            continue;
        }
        const SqlRecord& now = *found->second;
        // A row kept by hand that names another source now: its acts go with it.
        if (Allows(Act::Kept)) {
            const std::string moved = KeyOf(now);
            // Move does nothing when the new key is empty, so the acts of a row that no longer
            // names a source are deleted here.
            if (moved.empty() && HasActsTable(company))
                company.Execute(std::string("DELETE FROM ") + kActsTable +
                                    " WHERE \"TableName\" = ? AND \"RowKey\" = ?",
                                {table, key});
            Move(company, key, moved);
        }
        auto changed = [&](const std::string& column) {
            const DataObj* was = read->GetDataObjFromColumnName(column);
            const DataObj* is = now.GetDataObjFromColumnName(column);
            // A column missing from either record counts as unchanged.
            return was && is && !was->IsEqual(*is);
        };
        for (const std::string& column : typed)
            if (changed(column)) Record(company, key, Act::Typed, column);
        // An act declared without a column cannot be seen by comparing values, so this loop passes
        // it by.
        for (const auto& [act, column] : acts)
            if (!column.empty() && changed(column)) Record(company, key, act, column);
    }
    if (!Allows(Act::Kept)) return;
    // Includes rows added by this save, which the loop above never visits. Record ignores those
    // whose key is empty.
    for (const SqlRecord* row : after) Record(company, KeyOf(*row), Act::Kept);
}

// Looks at the acts declared through Does; typed columns alone do not make it true for Typed.
bool DerivedRow::Allows(Act act) const {
    for (const auto& [a, column] : acts)
        if (a == act) return true;
    return false;
}

DerivedRow::Acts DerivedRow::ActsOn(SqlConnection& company, const std::string& key) const {
    Acts acts;
    if (key.empty() || !HasActsTable(company)) return acts;
    const auto rows = company.Query(std::string("SELECT \"Act\", \"ColumnName\" FROM ") +
                                        kActsTable + " WHERE \"TableName\" = ? AND \"RowKey\" = ?",
                                    {table, key});
    for (const auto& row : rows) {
        const std::string name = std::get<std::string>(row[0]);
        // Turns the stored word back into its act. A word that matches none is skipped.
        for (const Act act :
             {Act::Typed, Act::Deleted, Act::Retyped, Act::Cancelled, Act::Returned, Act::Kept})
            if (name == NameOf(act)) acts.done.emplace(act, std::get<std::string>(row[1]));
    }
    return acts;
}

void DerivedRow::Move(SqlConnection& company, const std::string& from,
                      const std::string& to) const {
    // The test for equal keys matters: the copy would be ignored as a duplicate and the delete
    // would then remove the acts altogether.
    if (from.empty() || to.empty() || from == to || !HasActsTable(company)) return;
    // Copies and then deletes instead of updating the key, because the target may already hold the
    // same act and an update would break the primary key. Such duplicates merge into one.
    company.Execute(std::string("INSERT OR IGNORE INTO ") + kActsTable +
                        " (\"TableName\", \"RowKey\", \"Act\", \"ColumnName\") SELECT "
                        "\"TableName\", ?, \"Act\", \"ColumnName\" FROM " +
                        kActsTable + " WHERE \"TableName\" = ? AND \"RowKey\" = ?",
                    {to, table, from});
    company.Execute(
        std::string("DELETE FROM ") + kActsTable + " WHERE \"TableName\" = ? AND \"RowKey\" = ?",
        {table, from});
}

void DerivedRow::Forget(SqlConnection& company, const std::vector<std::string>& leading) const {
    const std::string key = LeadingKey(leading);
    // An empty start would match every key, so without this test a call with no values would
    // delete the acts of the whole table.
    if (key.empty() || !HasActsTable(company)) return;
    // The start is compared as plain text, so a percent sign or underscore in a code is not a
    // wildcard as it would be with LIKE.
    company.Execute(std::string("DELETE FROM ") + kActsTable +
                        " WHERE \"TableName\" = ? AND substr(\"RowKey\", 1, ?) = ?",
                    {table, static_cast<long long>(key.size()), key});
}

std::vector<std::string> KeysStartingWith(SqlConnection& company, const DerivedRow& derived,
                                          const std::vector<std::string>& leading) {
    std::vector<std::string> keys;
    const std::string key = DerivedRow::LeadingKey(leading);
    if (key.empty() || !HasActsTable(company)) return keys;
    // One key has a row for each act and column, hence DISTINCT. The keys come back whole, in the
    // form ActsOn takes.
    for (const auto& row :
         company.Query(std::string("SELECT DISTINCT \"RowKey\" FROM ") + kActsTable +
                           " WHERE \"TableName\" = ? AND substr(\"RowKey\", "
                           "1, ?) = ? ORDER BY \"RowKey\"",
                       {derived.table, static_cast<long long>(key.size()), key}))
        keys.push_back(std::get<std::string>(row[0]));
    return keys;
}

// Copies the newly derived values into the stored record in memory; no SQL is run here. Local
// columns, those the caller keeps and those missing from the new record hold their value.
void DerivedRow::Rewrite(SqlRecord& stored, const SqlRecord& now, const Acts& acts,
                         const std::vector<std::string>& kept) const {
    for (const SqlRecord::Column& column : stored.GetColumns()) {
        if (column.local || Listed(kept, column.name)) continue;
        // Both tests are needed: a column that is no longer declared as typed is rewritten even if
        // an old act names it. If a person typed the quantity but not the price, and both are
        // declared typed, only the price is replaced.
        if (IsTyped(column.name) && acts.TypedColumn(column.name)) continue;
        const DataObj* value = now.GetDataObjFromColumnName(column.name);
        if (value) column.obj->Assign(*value);
    }
}
