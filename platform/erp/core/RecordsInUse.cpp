#include "erp/core/RecordsInUse.h"

#include "tbges/CBaseDocument.h"
#include "tbges/CDiagnostic.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlSession.h"
#include "tboledb/SqlText.h"

namespace erp {

std::string RecordsInUse::Reason(const CBaseDocument* document, const std::string& subject,
                                 const DbValue& key, const std::vector<Use>& uses) {
    SqlSession* session = document ? document->GetReadOnlySqlSession() : nullptr;
    SqlConnection* connection = session ? session->GetSqlConnection() : nullptr;
    if (!connection || !connection->IsValid()) return "";
    for (const Use& use : uses) {
        if (!connection->GetCatalog().Find(use.table)) continue;
        std::string sql = "SELECT COUNT(*) FROM " + QuoteSqlName(use.table) + " WHERE " +
                          QuoteSqlName(use.column) + " = ?";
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
        if (count > 0)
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
