#pragma once
// The empties postings a sales document's committed save still owes (the QV_SaleEmptyDue rows):
// written in the save's own transaction together with the provisional moves of the customer's
// stock, taken back and dropped by the postings that follow, and completed by the next run of
// the program when one was killed or failed in between.
#include <string>
#include <vector>

#include "tbgeneric/Export.h"
#include "tbges/DueWork.h"

class CBaseDocument;
class SqlConnection;

namespace hubsaleshooks {

class TB_EXPORT DuePostings {
public:
    // One write of the customer's empties stock, as it was made.
    struct StockMove {
        int year;
        int period;
        std::string item;
        std::string storage;
        std::string customer;
        double delivered;
        double returned;
    };

    // `document` is the one whose updaters write the stock (none outside a document).
    DuePostings(SqlConnection& connection, CBaseDocument* document)
        : m_Connection(connection), m_pDocument(document) {}

    // The document owes its postings, with the stock moves that they take out again; whatever
    // it owed before is replaced.
    void Mark(long documentId, const std::vector<StockMove>& moves);
    bool IsMarked(long documentId);
    // The moves written for the document are taken out of the stock again and their rows
    // dropped; the mark stays until Clear.
    void TakeBack(long documentId);
    void Clear(long documentId);
    // What the moves written for the document changed in the balance (delivered - returned)
    // of the stock row that `key` names (its quantities are not read).
    double MovedBalance(long documentId, const StockMove& key);
    // The documents that owe postings or the deletion of entries, in order.
    std::vector<long> Documents();

    // A deletion still has to delete these inventory entries, which moved `customer`'s stock;
    // entries written down before under the same id (a deleted document's) stay.
    void MarkEntries(long documentId, const std::vector<long>& entryIds,
                     const std::string& customer);
    bool HasEntries(long documentId);
    // Each entry written down for the document deleted, and its row dropped; an entry already
    // gone, or one that is now another's, only loses its row. Empty when all went, otherwise
    // the reason (the rows of those deleted go all the same: the caller rolls back).
    std::string DeleteEntries(long documentId);

    // The stock row of the move moved: made when missing, opening with what the periods before
    // carry, and stored by the stock rows' one rule (one left holding nothing goes). False
    // when the row has no key or could not be written.
    static bool ApplyToStock(const StockMove& move, CBaseDocument* document);

    // Each document that owes postings is saved again without a window, which takes back what
    // an interrupted save moved and posts; the lines of those still owing them, with the
    // reasons.
    static DueWork::Outcome CompleteAll();

private:
    // Whether the entry is no longer this deletion's: another grid links it, or it moves the
    // stock of another party.
    bool IsAnothers(long entryId, const std::string& customer);

    SqlConnection& m_Connection;
    CBaseDocument* m_pDocument;
};

}  // namespace hubsaleshooks
