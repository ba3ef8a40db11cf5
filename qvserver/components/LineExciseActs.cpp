#include "qvserver/components/LineExciseActs.h"

#include <utility>
#include <variant>
#include <vector>

#include "qvserver/components/GridLine.h"
#include "qvserver/components/GridLineDocument.h"
#include "tbgeneric/DataObj.h"
#include "tbges/DBTSlaveBuffered.h"
#include "tboledb/DerivedRow.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlRecord.h"

namespace hubparts {

namespace {

// The line's own number, which the save keeps whatever lines go before it.
constexpr const char* kLineIdentity = "SubId";

std::string NumberText(const DataObj* value) {
    if (!value || value->IsEmpty()) return {};
    const DbValue stored = value->GetDbValue();
    const auto* number = std::get_if<long long>(&stored);
    return number && *number != 0 ? std::to_string(*number) : std::string();
}

// The line's identity; empty for a line not stored yet (its document or its number not given).
std::string KeyOf(const GridLine& line) {
    const std::string document = NumberText(line.docId);
    const std::string own = NumberText(line.record->GetDataObjFromColumnName(kLineIdentity));
    if (document.empty() || own.empty()) return {};
    return DerivedRow::LeadingKey({document, own});
}

// The excise columns of the line a person may type, by their stored names.
std::vector<std::pair<const DataObj*, const char*>> ExciseColumns(const GridLine& line) {
    if (!line.extras) return {};
    const GridLineExtras& extras = *line.extras;
    return {{extras.inlandDuty, LineExciseActs::kInlandDuty},
            {extras.markState, LineExciseActs::kMarkState},
            {extras.conai, LineExciseActs::kConai},
            {extras.transport, LineExciseActs::kTransport}};
}

}  // namespace

void LineExciseActs::Typed(const GridLineDocument& document, const DataObj* typed) {
    const DBTSlaveBuffered* lines = document.GetLinesDBT();
    for (int i = 0; typed && lines && i < lines->GetSize(); ++i) {
        GridLine line;
        if (!document.LineOf(lines->GetRow(i), line)) continue;
        for (const auto& [column, name] : ExciseColumns(line))
            if (column == typed) {
                m_Typed[line.record].insert(name);
                return;
            }
    }
}

void LineExciseActs::Gather(SqlConnection& company, const GridLineDocument& document) {
    m_Gathered.clear();
    m_bGathered = true;
    const DBTSlaveBuffered* lines = document.GetLinesDBT();
    for (int i = 0; lines && i < lines->GetSize(); ++i) {
        GridLine line;
        if (!document.LineOf(lines->GetRow(i), line) || !line.extras) continue;
        std::set<std::string> typed;
        if (const auto since = m_Typed.find(line.record); since != m_Typed.end())
            typed = since->second;
        const std::string key = KeyOf(line);
        const DerivedRow declared = DerivedRow::DeclaredFor(line.record->GetTableName());
        for (const auto& [act, column] : declared.ActsOn(company, key).done)
            if (act == DerivedRow::Act::Typed) typed.insert(column);
        if (!typed.empty()) m_Gathered[line.record] = std::move(typed);
    }
}

bool LineExciseActs::IsTyped(const SqlRecord* line, const std::string& column) const {
    const auto found = m_Gathered.find(line);
    return found != m_Gathered.end() && found->second.count(column) > 0;
}

void LineExciseActs::Record(SqlConnection& company, const GridLineDocument& document,
                            long long id) const {
    const DBTSlaveBuffered* lines = document.GetLinesDBT();
    const SqlRecord* prototype = lines ? lines->GetRecord() : nullptr;
    // A save that did not derive the lines again left them as they were.
    if (!prototype || id == 0 || !m_bGathered) return;
    const DerivedRow declared = DerivedRow::DeclaredFor(prototype->GetTableName());
    // The document's acts are those its lines now hold.
    declared.Forget(company, {std::to_string(id)});
    for (int i = 0; i < lines->GetSize(); ++i) {
        GridLine line;
        SqlRecord* record = lines->GetRow(i);
        const auto found = m_Gathered.find(record);
        if (found == m_Gathered.end() || !document.LineOf(record, line) || !record->IsStorable())
            continue;
        const std::string key = KeyOf(line);
        for (const std::string& column : found->second)
            declared.Record(company, key, DerivedRow::Act::Typed, column);
    }
}

void LineExciseActs::Forget(SqlConnection& company, const GridLineDocument& document,
                            long long id) {
    const DBTSlaveBuffered* lines = document.GetLinesDBT();
    const SqlRecord* prototype = lines ? lines->GetRecord() : nullptr;
    if (!prototype || id == 0) return;
    DerivedRow::DeclaredFor(prototype->GetTableName()).Forget(company, {std::to_string(id)});
}

void LineExciseActs::Clear() {
    m_Typed.clear();
    m_Gathered.clear();
    m_bGathered = false;
}

}  // namespace hubparts
