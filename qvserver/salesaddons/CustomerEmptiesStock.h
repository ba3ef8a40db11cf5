#pragma once
// The customer's empties stock (the host's storage quantities of the container, specified by
// the customer) as a sales document moves it: the rows the save needs, the returns above the
// stock, and the provisional moves of a save, taken out again exactly when the postings run.
#include <string>
#include <vector>

#include "qvserver/salesaddons/DuePostings.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/TableReader.h"

namespace erp {
class TUItemsStorageQty;
}
namespace hubtables {
class TGrigliaVuotiDetail;
}

namespace hubsaleshooks {

class CDSalesGrigliaVuoti;

class TB_EXPORT CustomerEmptiesStock {
public:
    explicit CustomerEmptiesStock(CDSalesGrigliaVuoti& grid) : m_Grid(grid) {}
    CustomerEmptiesStock(const CustomerEmptiesStock&) = delete;
    CustomerEmptiesStock& operator=(const CustomerEmptiesStock&) = delete;

    // The row's totals into (out of, with the subtract flag) the customer's empties stock.
    void RiempiQtaVuoti(hubtables::TGrigliaVuotiDetail* row, int subtract);
    void RiempiVuotiTmp(int subtract);
    void AggiornaVuotiTmp(int subtract);
    // The stock rows of the grid's containers exist (written when missing).
    bool ControlloMagazzinoVuoti();
    // The returns above the customer's stock; empty when none.
    DataStr ControllaGiacenze();

    // Inside the save's transaction: the document's rows into the stock ahead of its
    // postings, written down with the mark that the postings are due (DuePostings), so that
    // the postings, or the next run after a kill, take them out again. What an interrupted
    // save of the document moved is taken back first.
    void MoveProvisionally(bool edit);
    // Whatever an earlier, failed save moved went with its transaction.
    void ForgetProvisional();
    // The moves written down for the document taken out again: those of this save, or those
    // of another run's that completed them first.
    void UndoProvisionalStock();
    // Whether the document still owes its postings; another run may have made them.
    bool IsPostingDue();
    // The postings are made, or no longer wanted: what is still written down as moved is taken
    // out again, and the document owes nothing.
    void SettleDue();
    // A deletion, or a save that no longer posts: the entries its extra step is to delete,
    // written down in its transaction with the customer whose stock they moved.
    void MarkEntriesToDelete(const std::vector<long>& entryIds, const std::string& customer);
    // Each entry written down for the document deleted; false when one refuses.
    bool DeleteEntriesWrittenDown();

private:
    // The stock row of the container for the customer in the current period; its key is
    // filled when not found.
    TableReader::FindResult FindStock(erp::TUItemsStorageQty& stock, const DataStr& container,
                                      bool lock);
    void MoveStock(const DuePostings::StockMove& move);
    // What the stored document moved in the balance of the container that the check reads.
    double StoredMove(const DataStr& container);
    double EntryMove(const DataLng& entryId, const DataStr& container, int phase);
    DuePostings Due();
    long DocumentId();

    CDSalesGrigliaVuoti& m_Grid;
    // What the save's provisional update of the customer's stock moved.
    std::vector<DuePostings::StockMove> m_ProvisionalStock;
    bool m_bRecordStock = false;
};

}  // namespace hubsaleshooks
