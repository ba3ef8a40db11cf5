/*
 * Keeps track of which excise columns hold a person's value, so that a save refreshes the others
 * from the item. Typing is noted per line record in memory; Gather then merges those notes with
 * the acts already recorded, TakeItemExcise consults the merged set, and Record writes it back as
 * the document's whole set of acts. Gather must therefore run before the other two, and Clear ends
 * the cycle. The in-memory sets are keyed by record address, whereas stored acts are keyed by
 * document and line number.
 */
#include "qvserver/components/LineExciseActs.h"

#include <utility>
#include <variant>

#include "qvserver/components/GridLine.h"
#include "qvserver/components/LineQuantities.h"
#include "tbgeneric/DataObj.h"
#include "tboledb/DerivedRow.h"
#include "tboledb/DerivedRowKeys.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlRecord.h"

namespace hubparts {

namespace {

// Null, empty, zero and values not stored as a long long all give an empty text, which KeyOf and
// Gather read as "no identity yet".
std::string NumberText(const DataObj* value) {
    if (!value || value->IsEmpty()) return {};
    const DbValue stored = value->GetDbValue();
    const auto* number = std::get_if<long long>(&stored);
    return number && *number != 0 ? std::to_string(*number) : std::string();
}

// The excise columns of the line a person may type, by their stored names.
std::vector<std::pair<const DataObj*, const char*>> ExciseColumns(const GridLine& line) {
    // A line without extras has no excise columns, so typing on it is never noted here.
    if (!line.extras) return {};
    const GridLineExtras& extras = *line.extras;
    return {{extras.inlandDuty, LineExciseActs::kInlandDuty},
            {extras.markState, LineExciseActs::kMarkState},
            {extras.conai, LineExciseActs::kConai},
            {extras.transport, LineExciseActs::kTransport}};
}

}  // namespace

// The line's identity; empty for a line not stored yet (its document or its number not given).
std::string LineExciseActs::KeyOf(const GridLine& line) const {
    const std::string document = NumberText(line.docId);
    const std::string own = NumberText(line.record->GetDataObjFromColumnName(m_LineNumber));
    if (document.empty() || own.empty()) return {};
    return DerivedRow::LeadingKey({document, own});
}

// Fields are matched by address, not by value, so two columns holding the same amount are not
// confused. The search stops at the first line that owns the field.
void LineExciseActs::Typed(const std::vector<GridLine>& lines, const DataObj* typed) {
    if (!typed) return;
    for (const GridLine& line : lines) {
        // Another good on the line: what was typed for the one before is no longer the line's.
        if (typed == line.item) {
            // Erasing drops only the unsaved notes; the mark in m_NewGood makes Gather pass over
            // the recorded ones as well. A column typed after the item change is noted afresh and
            // does count.
            m_Typed.erase(line.record);
            m_NewGood.insert(line.record);
            return;
        }
        for (const auto& [column, name] : ExciseColumns(line))
            if (column == typed) {
                m_Typed[line.record].insert(name);
                return;
            }
    }
}

// The table and the document number are taken from the first line, so the lines must all belong to
// one document.
void LineExciseActs::Gather(SqlConnection& company, const std::vector<GridLine>& lines) {
    m_Gathered.clear();
    // Set before the early return: a document left without lines must still reach Record, which
    // then forgets its old acts.
    m_bGathered = true;
    if (lines.empty()) return;
    const DerivedRow declared = DerivedRow::DeclaredFor(lines.front().record->GetTableName());
    // One look for the whole document: most lines have nothing recorded.
    const std::string document = NumberText(lines.front().docId);
    std::set<std::string> recorded;
    if (!document.empty())
        for (const std::string& key : KeysStartingWith(company, declared, {document}))
            recorded.insert(key);
    for (const GridLine& line : lines) {
        if (!line.extras) continue;
        std::set<std::string> typed;
        if (const auto since = m_Typed.find(line.record); since != m_Typed.end())
            typed = since->second;
        // A line not stored yet has an empty key and finds nothing recorded, so only what was
        // typed since counts for it.
        if (const std::string key = KeyOf(line);
            recorded.count(key) && !m_NewGood.count(line.record))
            for (const auto& [act, column] : declared.ActsOn(company, key).done)
                if (act == DerivedRow::Act::Typed) typed.insert(column);
        if (!typed.empty()) m_Gathered[line.record] = std::move(typed);
    }
}

// Before Gather this answers false for every column, even one just typed.
bool LineExciseActs::IsTyped(const SqlRecord* line, const std::string& column) const {
    const auto found = m_Gathered.find(line);
    return found != m_Gathered.end() && found->second.count(column) > 0;
}

void LineExciseActs::Record(SqlConnection& company, const std::vector<GridLine>& lines,
                            const std::string& table, long long id) const {
    // A save that did not derive the lines again left them as they were.
    if (table.empty() || id == 0 || !m_bGathered) return;
    const DerivedRow declared = DerivedRow::DeclaredFor(table);
    // The document's acts are those its lines now hold.
    declared.Forget(company, {std::to_string(id)});
    for (const GridLine& line : lines) {
        // The old acts are already forgotten here, so a line skipped below ends up with none
        // recorded.
        const auto found = m_Gathered.find(line.record);
        if (found == m_Gathered.end() || !line.record->IsStorable()) continue;
        // The key is built now rather than in Gather because a new line may get its numbers only
        // during the save.
        const std::string key = KeyOf(line);
        for (const std::string& column : found->second)
            declared.Record(company, key, DerivedRow::Act::Typed, column);
    }
}

// Only the document's number is given as the leading part of the key, so the acts of all its lines
// go without the lines being read.
void LineExciseActs::Forget(SqlConnection& company, const std::string& table, long long id) {
    if (table.empty() || id == 0) return;
    DerivedRow::DeclaredFor(table).Forget(company, {std::to_string(id)});
}

// The sets hold record addresses: an entry that outlived its record could match a different one
// later placed at the same address.
void LineExciseActs::Clear() {
    m_Typed.clear();
    m_NewGood.clear();
    m_Gathered.clear();
    m_bGathered = false;
}

// The line must have its extras and its item, which are dereferenced without a test.
void LineExciseActs::TakeItemExcise(LineQuantities& excise, const GridLine& line) const {
    const GridLineExtras& extras = *line.extras;
    DataMon inlandDuty;
    DataMon markState;
    DataMon conai;
    DataMon transport;
    excise.LoadExcise(*line.item, inlandDuty, markState, conai, transport);
    // If the item's duty is 0.50 and a person typed 0.60, the line keeps 0.60, while an untyped
    // Conai still takes the item's amount, or 0 for an item without excise.
    const auto take = [&](DataMon& column, const DataMon& item, const char* name) {
        if (!IsTyped(line.record, name)) column = item;
    };
    take(*extras.inlandDuty, inlandDuty, kInlandDuty);
    take(*extras.markState, markState, kMarkState);
    take(*extras.conai, conai, kConai);
    take(*extras.transport, transport, kTransport);
}

}  // namespace hubparts
