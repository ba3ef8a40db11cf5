/*
 * Keeps references to document lines correct through SQL built from the table and column names in
 * m_Kind, with the values bound as parameters. A followed document asks first whether lines may go
 * or change item, then passes on its new line numbers. A following document uses Name to turn its
 * reference into the current number and identity. Refusals come back as text for the user, and an
 * empty text means no objection.
 */
#include "erp/sales/FollowedLines.h"

#include "tboledb/SqlConnection.h"

namespace erp {

// Falls back to the id when there is no row or the number is empty or not text, so a refusal can
// always name something: id 57 without a header row gives "57".
std::string FollowedLines::NumberOf(const char* header, const char* idColumn,
                                    const char* numberColumn, long id) const {
    const std::vector<std::vector<DbValue>> found = m_Connection.Query(
        std::string("SELECT ") + numberColumn + " FROM " + header + " WHERE " + idColumn + " = ?",
        {static_cast<long long>(id)});
    const std::string* number = found.empty() || found.front().empty()
                                    ? nullptr
                                    : std::get_if<std::string>(&found.front().front());
    return number && !number->empty() ? *number : std::to_string(id);
}

std::string FollowedLines::Removed(long documentId, const std::vector<Line>& removed) const {
    return Followed(documentId, removed, "non si può togliere");
}

std::string FollowedLines::Reitemised(long documentId, const std::vector<Line>& reitemised) const {
    return Followed(documentId, reitemised, "non se ne può cambiare l'articolo");
}

// Stops at the first line, in the order given, that has a follower. When several documents follow
// it, the one with the lowest id is named.
std::string FollowedLines::Followed(long documentId, const std::vector<Line>& lines,
                                    const char* refusal) const {
    const Reference& follower = m_Kind.follower;
    for (const Line& line : lines) {
        const std::vector<std::vector<DbValue>> found = m_Connection.Query(
            std::string("SELECT ") + follower.documentId + ", " + m_Kind.followerId + " FROM " +
                follower.table + " WHERE " + follower.documentId + " = ? AND " + follower.identity +
                " = ? ORDER BY " + m_Kind.followerId + " LIMIT 1",
            {static_cast<long long>(documentId), static_cast<long long>(line.identity)});
        // Column 1 holds the id of the following document; column 0 only repeats the id that was
        // searched for.
        const auto* following = found.empty() || found.front().size() != 2
                                    ? nullptr
                                    : std::get_if<long long>(&found.front()[1]);
        if (!following) continue;
        return "La riga " + std::to_string(line.number) + " è ripresa nel documento " +
               NumberOf(m_Kind.followerHeader, m_Kind.followerId, m_Kind.followerNumber,
                        static_cast<long>(*following)) +
               ": " + refusal;
    }
    return {};
}

// Rows are found by identity, not by old number, so swapped lines do not collide: if identity 10
// moves from 1 to 2 and identity 11 from 2 to 1, each update touches only its own rows. The last
// condition leaves alone rows that already show the right number.
void FollowedLines::Renumber(long documentId, const std::vector<Line>& lines) const {
    std::vector<Reference> following = {m_Kind.follower};
    following.insert(following.end(), m_Kind.posted.begin(), m_Kind.posted.end());
    for (const Line& line : lines)
        for (const Reference& reference : following)
            m_Connection.Execute(
                std::string("UPDATE ") + reference.table + " SET " + reference.line +
                    " = ? WHERE " + reference.documentId + " = ? AND " + reference.identity +
                    " = ? AND " + reference.line + " <> ?",
                {static_cast<long long>(line.number), static_cast<long long>(documentId),
                 static_cast<long long>(line.identity), static_cast<long long>(line.number)});
}

bool FollowedLines::Name(const DataLng& documentId, DataInt& number, DataLng& identity, int row,
                         std::string& refused) const {
    // A line that names no document, or a document but neither number nor identity, follows
    // nothing and is accepted unchanged.
    if (documentId.IsEmpty()) return true;
    const bool byIdentity = !identity.IsEmpty();
    if (!byIdentity && number.IsEmpty()) return true;
    const long document = documentId;
    const std::vector<std::vector<DbValue>> found = m_Connection.Query(
        std::string("SELECT Line, SubId FROM ") + m_Kind.table + " WHERE " + m_Kind.documentId +
            " = ? AND " + (byIdentity ? "SubId" : "Line") + " = ?",
        {static_cast<long long>(document), byIdentity
                                               ? static_cast<long long>(static_cast<long>(identity))
                                               : static_cast<long long>(static_cast<int>(number))});
    if (!found.empty() && found.front().size() == 2)
        if (const auto* line = std::get_if<long long>(&found.front()[0]),
            *id = std::get_if<long long>(&found.front()[1]);
            line && id) {
            number = static_cast<int>(*line);
            identity = static_cast<long>(*id);
            return true;
        }
    // Number and identity are still as they came in, so the message shows the line number the
    // reference last held.
    refused = "Riga " + std::to_string(row) + ": la riga " +
              std::to_string(static_cast<int>(number)) + " del documento " +
              NumberOf(m_Kind.header, m_Kind.documentId, m_Kind.number, document) +
              " da cui è ripresa non esiste più";
    return false;
}

}  // namespace erp
