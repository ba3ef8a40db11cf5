#pragma once
// The save of a sales document with the empties grid, and its extra steps.
//
// The road of a save, in order:
//  1. Edit: the user's changes run the line calculations (SalesLineCalculations), which
//     rebuild the grid's automatic rows from the lines as they go.
//  2. Before the save (OnBeforeOkTransaction, inside the save's transaction): the lines of a
//     fulfilment are brought up to date, the excise recalculated, an invoice or credit note
//     takes the manual empties of the documents it collects (SalesCarryOver), and the grid is
//     rebuilt once more; then the deposit line, its stamp duty and the collection charges
//     (SalesDeposits), the customer's stock rows and the returns above his stock
//     (CustomerEmptiesStock), which refuse the save when the parameters say so; a document
//     of the return-on-sale reason takes the current user's own second inventory reason.
//  3. The save (OnOkTransaction, same transaction): the carried rows are marked invoiced,
//     and with "Movimenti Vuoti" ticked the document's rows go into the customer's stock
//     provisionally. The moves are written down with the mark that the document owes its
//     postings (DuePostings); what an interrupted earlier save of the document moved is taken
//     back first. A refusal or an error anywhere rolls all of it back.
//  4. Commit.
//  5. The extra steps (OnExtraNew/Edit/DeleteTransaction, a transaction of their own): the
//     moves written down are taken out again, and UpdateMngVuoti posts, updates or deletes
//     the inventory entries in a savepoint; the entries' ids are written back to the grid's
//     header by the posting, and the mark goes. A failed posting goes back alone and says
//     so; the stock's correction and the mark stay. A program killed before this step
//     leaves the mark and the moves: the next run saves the document again, which completes
//     the postings (DuePostings::CompleteAll).
//  6. A printed sale invoice gets its PDF copy once the save is committed.
//
// A deletion writes down, in its own transaction (OnOkDelete), the inventory entries of the
// document that its extra step is to delete; the step deletes them and the rows go with its
// commit. A program killed in between, or an entry that refuses, leaves the rows: the next
// run deletes the entries, which gives the customer's stock back.
#include <functional>

#include "qvserver/components/GridLineCalculations.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

namespace erp {
class TSaleDocDetail;
}
namespace hubtables {
class TCalicoreDefault;
}

namespace hubsaleshooks {

class CDSalesGrigliaVuoti;

class TB_EXPORT SalesGridSave {
public:
    static constexpr const char* kNoTransaction = hubparts::GridLineCalculations::kNoTransaction;

    explicit SalesGridSave(CDSalesGrigliaVuoti& grid) : m_Grid(grid) {}
    SalesGridSave(const SalesGridSave&) = delete;
    SalesGridSave& operator=(const SalesGridSave&) = delete;

    bool OnBeforeOkTransaction();
    bool OnOkTransaction();
    bool OnExtraNewTransaction();
    bool OnExtraEditTransaction();
    bool OnExtraDeleteTransaction();
    // Inside the deletion's transaction: the entries the extra step is to delete written down.
    void OnOkDelete();

    // The host's flags, as the stand-in host has them: a document is issued by its save (its
    // number is final then), and it moves goods when it carries an inventory reason.
    bool IsIssued() const;
    bool IsIssueNow() const;
    void WarnOfEmptiesNotPosted();
    bool MovesInventory() const;
    // The rows rebuilt: 1 when there are rows and the document moves goods.
    int AlmenoUnVuoto();
    bool CercaVuotiPerdere();
    // The step in a savepoint of the open transaction, released when it went through.
    bool InSavepoint(const std::function<bool()>& step);

private:
    // Every line's columns within their declared ranges; otherwise the line, the column and
    // the range named in the document's messages.
    bool LinesInRange();
    // Every line's packs within what the calculations hold; otherwise the line named.
    bool PacksInRange();
    void RefreshFromFulfilment();
    // A line delivering an order line delivers the order's quantity: whether its quantity
    // follows its packs is the order line's.
    void KeepOrderedQuantity(erp::TSaleDocDetail& line);
    void ShowStockMessage(const DataStr& text, bool refuse);
    // A document of the return-on-sale reason takes its second inventory reason from the
    // current user's sales defaults (when he has them), and the document is told of the change.
    void TakeUserDefaults(const hubtables::TCalicoreDefault& params);
    void ClearUnissuedNumber();
    void FollowRenumberedLines();
    // The extra step's own transaction around `step`; `failure` is said when it fails.
    bool InExtraTransaction(const std::function<bool()>& step, const char* failure);
    bool ExtraEditPostings();
    void WriteDownEntriesNoLongerPosted();
    // Whether the deletion deletes the empties entries: always with a window, without one as
    // the deleting batch's parameter says.
    bool DeletesEmpties();

    CDSalesGrigliaVuoti& m_Grid;
};

}  // namespace hubsaleshooks
