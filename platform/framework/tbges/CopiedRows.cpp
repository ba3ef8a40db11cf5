/*
 * Remembers, per document, the rows it copied and later compares them with the database. Keep
 * reads and files them, Changed compares them in the order kept and stops at the first difference,
 * and Forget drops them all. Entries are keyed by the document's address, so Forget must run
 * before the document goes, or a later document at that address would inherit them.
 */
#include "tbges/CopiedRows.h"

#include <map>
#include <utility>
#include <vector>

#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTBContext.h"
#include "tbges/DBTObject.h"
#include "tboledb/RowsAsRead.h"
#include "tboledb/SqlConnection.h"

namespace {

struct KeptCopy {
    std::string what;
    DbValue id;
    RowsAsRead rows;
};

// By document: a process keeps few documents open at once, each with the few it loaded from.
std::map<const CAbstractFormDoc*, std::vector<KeptCopy>>& KeptCopies() {
    static std::map<const CAbstractFormDoc*, std::vector<KeptCopy>> kept;
    return kept;
}

SqlConnection* ConnectionOfCopier(CAbstractFormDoc& document) {
    return document.GetTBContext() ? document.GetTBContext()->GetConnection() : nullptr;
}

}  // namespace

void CopiedRows::Keep(CAbstractFormDoc& document, const std::string& what, const std::string& table,
                      const std::string& idColumn, const DbValue& id) {
    SqlConnection* connection = ConnectionOfCopier(document);
    // Without a context or connection nothing is kept, so Changed later has nothing to refuse.
    if (!connection) return;
    KeptCopy copy{what, id, {}};
    copy.rows.Read(*connection, table, {}, idColumn, std::vector<DbValue>{id});
    // Keeping the same rows twice adds a second entry; the earlier reading is still compared.
    KeptCopies()[&document].push_back(std::move(copy));
}

std::string CopiedRows::Changed(CAbstractFormDoc& document) {
    const auto kept = KeptCopies().find(&document);
    SqlConnection* connection = ConnectionOfCopier(document);
    if (kept == KeptCopies().end() || !connection) return "";
    for (const KeptCopy& copy : kept->second)
        if (!copy.rows.IsStoredAsRead(*connection, copy.id))
            return copy.what + " cambiato dopo il caricamento: " + DBTObject::kChangedByAnotherUser;
    return "";
}

void CopiedRows::Forget(const CAbstractFormDoc& document) {
    KeptCopies().erase(&document);
}
