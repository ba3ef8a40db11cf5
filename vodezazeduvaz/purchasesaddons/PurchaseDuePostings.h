#pragma once
// The empties postings a committed save (or deletion) of a purchase document or of a return to
// supplier still owes, marked in QV_PurchaseEmptyDue within the save's own transaction and
// cleared within the postings' one; the next run of the program completes what a killed or
// failed run left: the document saved again posts, and the entries of a document that is gone
// are deleted.
#include <optional>
#include <string>
#include <vector>

#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/Export.h"
#include "tbges/DueWork.h"

class SqlConnection;

namespace cratespurchaseshooks {

class TB_EXPORT PurchaseDuePostings {
public:
    struct Mark {
        long documentId;
        DWORD docType;
        // The entries still linked, which a deletion deletes: none (0) on a save.
        long deliveryId = 0;
        long returnId = 0;
        long oneWayId = 0;
    };

    explicit PurchaseDuePostings(SqlConnection& connection) : m_Connection(connection) {}

    // The entries a deletion recorded under the same id are kept unless `dropEntries`.
    void Set(const Mark& mark, bool dropEntries = false);
    void Clear(long documentId, DWORD docType);
    // The document's postings are done: the entries recorded with its mark are deleted (in a
    // nested transaction) and the mark goes; false, the mark kept, when one refuses.
    bool Settle(long documentId, DWORD docType);
    bool IsMarked(long documentId, DWORD docType);
    std::vector<Mark> Marks();
    std::optional<Mark> Find(long documentId, DWORD docType);
    // Each entry of the mark deleted (one already gone counts); the reason one is not, or "".
    static std::string DeleteEntries(const Mark& mark);

    // Each document that owes postings is saved again without a window; the entries of one that
    // is gone are deleted. The lines of those still owing them, with the reasons.
    static DueWork::Outcome CompleteAll();

private:
    SqlConnection& m_Connection;
};

}  // namespace cratespurchaseshooks
