/*
 * Looks for stored rows that still name a record and words the refusal to delete it. Reason counts
 * the matching rows of one use after the other and stops at the first that has some, so the order
 * of the uses decides which is reported; OneOf puts its name in the singular for a count of one.
 * IsFree turns an empty reason into true and sends any other to the document as an error.
 */
#include "erp/core/RecordsInUse.h"

#include "tbges/CBaseDocument.h"
#include "tbges/CDiagnostic.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlSession.h"
#include "tboledb/SqlText.h"

namespace erp {

namespace {
// "inventory entries" -> "inventory entry", "lines of other sales documents" -> "line of other
// sales documents": what one of the users is called.
std::string OneOf(const std::string& what) {
    const size_t of = what.find(" of ");
    const size_t end = of == std::string::npos ? what.size() : of;
    // The word to change is the last before " of " or before the end: "inventory entries" gives
    // start 10 and end 17, a name without spaces start 0.
    const size_t start =
        what.rfind(' ', end - 1) == std::string::npos ? 0 : what.rfind(' ', end - 1) + 1;
    std::string word = what.substr(start, end - start);
    // The longer endings are tried before the plain "s", which would make "entrie" of "entries"
    // and "batche" of "batches".
    if (word.size() > 3 && word.compare(word.size() - 3, 3, "ies") == 0)
        word = word.substr(0, word.size() - 3) + "y";
    else if (word.size() > 4 && (word.compare(word.size() - 4, 4, "ches") == 0 ||
                                 word.compare(word.size() - 4, 4, "shes") == 0))
        word.resize(word.size() - 2);
    else if (!word.empty() && word.back() == 's')
        word.pop_back();
    return what.substr(0, start) + word + what.substr(end);
}
}  // namespace

std::string RecordsInUse::Reason(const CBaseDocument* document, const std::string& subject,
                                 const DbValue& key, const std::vector<Use>& uses) {
    SqlSession* session = document ? document->GetReadOnlySqlSession() : nullptr;
    SqlConnection* connection = session ? session->GetSqlConnection() : nullptr;
    if (!connection || !connection->IsValid()) return "";
    for (const Use& use : uses) {
        if (!connection->GetCatalog().Find(use.table)) continue;
        std::string sql = "SELECT COUNT(*) FROM " + QuoteSqlName(use.table) + " WHERE " +
                          QuoteSqlName(use.column) + " = ?";
        // The values follow the order of the question marks: with both optional columns they are
        // key, type, key.
        std::vector<DbValue> params{key};
        if (!use.typeColumn.empty()) {
            sql += " AND " + QuoteSqlName(use.typeColumn) + " = ?";
            params.push_back(use.type);
        }
        if (!use.selfColumn.empty()) {
            sql += " AND " + QuoteSqlName(use.selfColumn) + " <> ?";
            params.push_back(key);
        }
        const auto rows = connection->Query(sql, params);
        const long long count = rows.empty() ? 0 : std::get<long long>(rows.front().front());
        if (count == 1)
            return subject + " is in use and cannot be deleted: 1 " + OneOf(use.what) + " names it";
        if (count > 1)
            return subject + " is in use and cannot be deleted: " + std::to_string(count) + " " +
                   use.what + " name it";
    }
    return "";
}

bool RecordsInUse::IsFree(CBaseDocument& document, const std::string& subject, const DbValue& key,
                          const std::vector<Use>& uses) {
    const std::string reason = Reason(&document, subject, key, uses);
    if (reason.empty()) return true;
    document.Message(reason, CDiagnostic::TYPE_ERROR);
    return false;
}

}  // namespace erp
