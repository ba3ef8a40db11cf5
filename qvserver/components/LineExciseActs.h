#pragma once
// The excise columns a person typed on a document's lines are the person's acts on those lines
// (DerivedRow, TB_PersonActs on the lines' table): noted when typed, recorded by the save in
// its transaction on the line's identity (the document and the line's own number, which a
// removed line above does not change), and read back by every later save, which gives the
// item's excise as it stands to every other column and leaves the person's value. A value
// counts as the person's only by that record, never because it differs from the item's.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tbgeneric/Export.h"

class DataObj;
class SqlConnection;
class SqlRecord;

namespace hubparts {

struct GridLine;
class LineQuantities;

class TB_EXPORT LineExciseActs {
public:
    // The stored names of the excise columns a person may type.
    static constexpr const char* kInlandDuty = "InlandDuty";
    static constexpr const char* kMarkState = "MarkState";
    static constexpr const char* kConai = "Conai";
    static constexpr const char* kTransport = "Transport";

    // `lineNumber`: the column that numbers a line for good (a sales line's SubId; a purchase
    // line keeps its Line when a line above goes).
    explicit LineExciseActs(std::string lineNumber) : m_LineNumber(std::move(lineNumber)) {}

    // `typed` was typed into one of the lines' excise columns: noted on its line until the
    // save. A new item typed on a line ends what was typed on it for the item before.
    void Typed(const std::vector<GridLine>& lines, const DataObj* typed);
    // At the save, before the lines are derived again: the columns a person typed on each
    // line, as recorded on its identity and typed since it was read.
    void Gather(SqlConnection& company, const std::vector<GridLine>& lines);
    // Whether a person typed `column` on `line` (as gathered).
    bool IsTyped(const SqlRecord* line, const std::string& column) const;
    // Gives `line` its item's excise, read by `excise`, in every column nobody typed.
    void TakeItemExcise(LineQuantities& excise, const GridLine& line) const;
    // In the save's transaction, the lines keyed: the acts of the document `id` on the lines'
    // `table` are those gathered, each on the identity its line is stored under; a line taken
    // away takes its acts with it.
    void Record(SqlConnection& company, const std::vector<GridLine>& lines,
                const std::string& table, long long id) const;
    // In the deletion's transaction: the document's lines go, and what was done on them.
    static void Forget(SqlConnection& company, const std::string& table, long long id);
    // The document was saved or left: what was typed on it is recorded or undone.
    void Clear();

private:
    std::string KeyOf(const GridLine& line) const;

    std::string m_LineNumber;
    std::map<const SqlRecord*, std::set<std::string>> m_Typed;
    // The lines given another item since they were read.
    std::set<const SqlRecord*> m_NewGood;
    std::map<const SqlRecord*, std::set<std::string>> m_Gathered;
    bool m_bGathered = false;
};

}  // namespace hubparts
