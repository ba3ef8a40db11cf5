/*
 * Compares the number each document line had when read with the one the save will give it,
 * matching lines on SubId, and keeps the differences as a map from old number to new. The map is
 * filled once, in the constructor, so the lines must already stand in their final order and the
 * old rows still hold the numbers as read. FollowOwn and FollowElsewhere then carry the moves over
 * to LineRef, in loaded rows or by an UPDATE. Running either twice for one save could shift the
 * same rows again.
 */
#include "qvserver/components/RenumberedRows.h"

#include <vector>

#include "qvserver/components/DBTRigheVuoti.h"
#include "qvserver/dbl/TGrigliaVuotiDetail.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbges/DBTSlaveBuffered.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlRecord.h"

namespace hubparts {

using hubtables::TGrigliaVuotiDetail;

namespace {
// A line's number and identity, where the record has both.
bool NumberAndIdentity(const SqlRecord* line, int& number, long& identity) {
    const auto* lineNo =
        line ? dynamic_cast<const DataInt*>(line->GetDataObjFromColumnName("Line")) : nullptr;
    const auto* subId =
        line ? dynamic_cast<const DataLng*>(line->GetDataObjFromColumnName("SubId")) : nullptr;
    // Lines with an empty SubId cannot be told apart, so they stay out of the matching.
    if (!lineNo || !subId || subId->IsEmpty()) return false;
    number = *lineNo;
    identity = *subId;
    return true;
}
}  // namespace

RenumberedRows::RenumberedRows(const DBTSlaveBuffered& lines) {
    std::map<long, int> read;
    for (int i = 0; i < lines.GetOldSize(); ++i) {
        int number = 0;
        long identity = 0;
        if (NumberAndIdentity(lines.GetOldRow(i), number, identity)) read[identity] = number;
    }
    // The save numbers the lines it stores 1, 2, 3 as they stand.
    int stored = 0;
    for (int i = 0; i < lines.GetSize(); ++i) {
        const SqlRecord* line = lines.GetRow(i);
        if (!line || !line->IsStorable()) continue;
        // Counted before the identity check, since a storable line without SubId still takes a
        // number.
        ++stored;
        int number = 0;
        long identity = 0;
        if (!NumberAndIdentity(line, number, identity)) continue;
        if (const auto found = read.find(identity); found != read.end() && found->second != stored)
            m_Moves[found->second] = stored;
    }
}

void RenumberedRows::Update(SqlConnection& connection, const std::string& where,
                            const std::vector<long long>& values) const {
    // Without moves the CASE would have no WHEN and the IN list would be empty, which is not valid
    // SQL; FollowElsewhere relies on this check.
    if (m_Moves.empty()) return;
    std::string cases;
    std::string numbers;
    std::vector<DbValue> params;
    for (const auto& [from, to] : m_Moves) {
        cases += " WHEN ? THEN ?";
        params.emplace_back(static_cast<long long>(from));
        params.emplace_back(static_cast<long long>(to));
    }
    // Parameters follow the order of the question marks: the CASE pairs, then those of `where`,
    // then the IN list.
    for (const long long value : values) params.emplace_back(value);
    for (const auto& [from, to] : m_Moves) {
        numbers += numbers.empty() ? "?" : ", ?";
        params.emplace_back(static_cast<long long>(from));
    }
    // One statement applies all the moves to the old values: with 1 to 2 and 2 to 3 run
    // separately, a row on 1 could end on 3.
    connection.Execute(std::string("UPDATE ") + TGrigliaVuotiDetail::GetStaticName() +
                           " SET LineRef = CASE LineRef" + cases + " ELSE LineRef END WHERE " +
                           where + " AND LineRef IN (" + numbers + ")",
                       params);
}

void RenumberedRows::FollowOwn(DBTRigheVuoti& rows, SqlConnection& connection, long documentId,
                               DWORD docType) const {
    if (m_Moves.empty()) return;
    // A frozen grid writes none of its rows: the stored ones move.
    if (rows.IsReadOnly()) {
        Update(connection, "Document_Id = ? AND DocType = ? AND DocIdRef IN (0, ?)",
               {static_cast<long long>(documentId), static_cast<long long>(docType),
                static_cast<long long>(documentId)});
        return;
    }
    // Rows made before the document had an id name no document: they are its own.
    for (int i = 0; i < rows.GetSize(); ++i) {
        auto* row = dynamic_cast<TGrigliaVuotiDetail*>(rows.GetRow(i));
        if (!row || (!row->DocIdRef.IsEmpty() && static_cast<long>(row->DocIdRef) != documentId))
            continue;
        if (const auto found = m_Moves.find(static_cast<int>(row->LineRef)); found != m_Moves.end())
            row->LineRef = found->second;
    }
}

// The document's own grid is excluded because FollowOwn moves it; taking it here too could move
// its rows twice.
void RenumberedRows::FollowElsewhere(SqlConnection& connection, long documentId,
                                     DWORD docType) const {
    // Rows of sales documents only: an order's rows name the lines of orders and quotations,
    // whose ids are counted apart.
    Update(connection,
           "DocIdRef = ? AND DocType BETWEEN ? AND ? AND NOT (Document_Id = ? AND DocType = ?)",
           {static_cast<long long>(documentId), static_cast<long long>(DataEnum::MakeValue(52, 0)),
            static_cast<long long>(DataEnum::MakeValue(53, 0)) - 1,
            static_cast<long long>(documentId), static_cast<long long>(docType)});
}

}  // namespace hubparts
