#pragma once
// The empties postings a committed save (or deletion) of a purchase document or of a return to
// supplier still owes, marked in QV_PurchaseEmptyDue within the save's own transaction and
// cleared within the postings' one; the next run of the program completes what a killed or
// failed run left: the document saved again posts, and the entries of a document that is gone
// are deleted.
#include <string>
#include <vector>

#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/Export.h"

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

    // Whatever the document owed before is replaced.
    void Set(const Mark& mark);
    void Clear(long documentId, DWORD docType);
    bool IsMarked(long documentId, DWORD docType);
    std::vector<Mark> Marks();

    // Each document that owes postings is saved again without a window; the entries of one that
    // is gone are deleted. The lines of those still owing them, with the reasons.
    static std::vector<std::string> CompleteAll();

private:
    SqlConnection& m_Connection;
};

}  // namespace cratespurchaseshooks
