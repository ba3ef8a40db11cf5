#pragma once
// Lines that other records follow keep an identity of their own that renumbering does not
// reuse: a sale or purchase order's lines, which the documents loaded from the order deliver,
// and a sales document's lines, which the documents loaded from it (an invoice of notes) carry.
// What follows a line names its identity and shows the number the line has now. The followed
// document's save shows its new numbers on what follows its lines, and refuses to take away a
// line that a stored document follows, or to give it another item, naming that document; the
// following document's save names each line it follows by its identity, read inside its
// transaction (a line named by its number alone, typed or stored before lines had an identity,
// takes the identity of the line of that number).
#include <set>
#include <string>
#include <vector>

#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbges/CBaseDocument.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTBContext.h"

class SqlConnection;

namespace erp {

class FollowedLines {
public:
    // Where records name a followed line: their table and their columns of the followed
    // document's id, the line's number and its identity.
    struct Reference {
        const char* table;
        const char* documentId;
        const char* line;
        const char* identity;
    };
    // The followed lines (their table, the column of their document's id, the document's header
    // table and number), the lines of the documents that follow them (with their header table,
    // id and number, which a refusal names), and the rows posted from those lines.
    struct Kind {
        const char* table;
        const char* documentId;
        const char* header;
        const char* number;
        Reference follower;
        const char* followerHeader;
        const char* followerId;
        const char* followerNumber;
        std::vector<Reference> posted;
    };
    // A followed line: its number and its identity.
    struct Line {
        int number;
        long identity;
    };

    FollowedLines(const Kind& kind, SqlConnection& connection)
        : m_Kind(kind), m_Connection(connection) {}

    // Inside the followed document's save, before the writes: why its lines `removed` cannot go
    // (a stored document follows one); empty when none is followed.
    std::string Removed(long documentId, const std::vector<Line>& removed) const;
    // The same for its lines `reitemised`: a document that follows one carries the old item.
    std::string Reitemised(long documentId, const std::vector<Line>& reitemised) const;
    // Inside the followed document's save, once its lines are written with their numbers.
    void Renumber(long documentId, const std::vector<Line>& lines) const;

    // Inside the following document's save: the followed line that `identity` names, else the
    // one of `number`, gives both; false, with the reason in `refused`, when it does not exist.
    bool Name(const DataLng& documentId, DataInt& number, DataLng& identity, int row,
              std::string& refused) const;
    // Name for each storable line of `Record` in `lines`, whose followed document's id, line
    // number and identity `columns` ties: the reason the first that names none is refused;
    // empty when every line names its line.
    template <class Record, class Lines, class Columns>
    std::string NameLines(Lines& lines, Columns columns) const;
    // NameLines for the save of `document`, whose lines (none when null) follow lines of
    // `kind`: false, with the reason among the document's messages, when one is refused.
    template <class Record, class Lines, class Columns>
    static bool NameLinesOf(CBaseDocument& document, const Kind& kind, Lines* lines,
                            Columns columns);

    // The lines of `Record` (with Line and SubId) in `lines` that the save stores, and those
    // read that it no longer stores.
    template <class Record, class Lines>
    static std::vector<Line> Stored(const Lines& lines);
    template <class Record, class Lines>
    static std::vector<Line> Removed(const Lines& lines);
    // Those it stores under another number than the one read.
    template <class Record, class Lines>
    static std::vector<Line> Moved(const Lines& lines);
    // Those it stores with another item than the one read.
    template <class Record, class Lines>
    static std::vector<Line> Reitemised(const Lines& lines);

private:
    // Why the first of `lines` that a stored document follows cannot be `refusal`; empty when
    // none is followed.
    std::string Followed(long documentId, const std::vector<Line>& lines,
                         const char* refusal) const;
    std::string NumberOf(const char* header, const char* idColumn, const char* numberColumn,
                         long id) const;

    const Kind& m_Kind;
    SqlConnection& m_Connection;
};

template <class Record, class Lines, class Columns>
std::string FollowedLines::NameLines(Lines& lines, Columns columns) const {
    std::string refused;
    for (int i = 0; i < lines.GetSize(); ++i) {
        auto* line = dynamic_cast<Record*>(lines.GetRow(i));
        if (!line || !line->IsStorable()) continue;
        auto [documentId, number, identity] = columns(*line);
        if (!Name(documentId, number, identity, i + 1, refused)) return refused;
    }
    return {};
}

template <class Record, class Lines, class Columns>
bool FollowedLines::NameLinesOf(CBaseDocument& document, const Kind& kind, Lines* lines,
                                Columns columns) {
    SqlConnection* connection = document.GetTBContext()->GetConnection();
    if (!lines || !connection) return true;
    const std::string refused = FollowedLines(kind, *connection).NameLines<Record>(*lines, columns);
    if (refused.empty()) return true;
    document.Message(refused, CDiagnostic::TYPE_ERROR);
    return false;
}

template <class Record, class Lines>
std::vector<FollowedLines::Line> FollowedLines::Stored(const Lines& lines) {
    std::vector<Line> stored;
    for (int i = 0; i < lines.GetSize(); ++i)
        if (const auto* line = dynamic_cast<const Record*>(lines.GetRow(i));
            line && line->IsStorable() && !line->SubId.IsEmpty())
            stored.push_back({static_cast<int>(line->Line), static_cast<long>(line->SubId)});
    return stored;
}

template <class Record, class Lines>
std::vector<FollowedLines::Line> FollowedLines::Removed(const Lines& lines) {
    std::set<long> kept;
    for (const Line& line : Stored<Record>(lines)) kept.insert(line.identity);
    std::vector<Line> removed;
    for (int i = 0; i < lines.GetOldSize(); ++i)
        if (const auto* old = dynamic_cast<const Record*>(lines.GetOldRow(i));
            old && !old->SubId.IsEmpty() && !kept.count(static_cast<long>(old->SubId)))
            removed.push_back({static_cast<int>(old->Line), static_cast<long>(old->SubId)});
    return removed;
}

template <class Record, class Lines>
std::vector<FollowedLines::Line> FollowedLines::Moved(const Lines& lines) {
    std::vector<Line> moved;
    for (const Line& line : Stored<Record>(lines))
        for (int i = 0; i < lines.GetOldSize(); ++i)
            if (const auto* old = dynamic_cast<const Record*>(lines.GetOldRow(i));
                old && static_cast<long>(old->SubId) == line.identity &&
                static_cast<int>(old->Line) != line.number)
                moved.push_back(line);
    return moved;
}

template <class Record, class Lines>
std::vector<FollowedLines::Line> FollowedLines::Reitemised(const Lines& lines) {
    std::vector<Line> reitemised;
    for (int i = 0; i < lines.GetSize(); ++i) {
        const auto* line = dynamic_cast<const Record*>(lines.GetRow(i));
        if (!line || !line->IsStorable() || line->SubId.IsEmpty()) continue;
        for (int j = 0; j < lines.GetOldSize(); ++j)
            if (const auto* old = dynamic_cast<const Record*>(lines.GetOldRow(j));
                old && old->SubId == line->SubId && !(old->Item == line->Item))
                reitemised.push_back({static_cast<int>(old->Line), static_cast<long>(old->SubId)});
    }
    return reitemised;
}

}  // namespace erp
