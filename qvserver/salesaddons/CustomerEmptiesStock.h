#pragma once
// The customer's empties stock (the host's storage quantities of the container, specified by
// the customer) as a sales document moves it: the rows the save needs, the returns above the
// stock, and the provisional moves of a save, taken out again exactly when the postings run.
#include <vector>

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
    // postings, remembered so that the postings can take them out again.
    void MoveProvisionally(bool edit);
    // Whatever an earlier, failed save moved went with its transaction.
    void ForgetProvisional();
    void UndoProvisionalStock();

private:
    // What one write of the customer's stock moved, so that it can be taken out exactly.
    struct StockMove {
        int year;
        int period;
        DataStr item;
        DataStr storage;
        DataStr customer;
        double delivered;
        double returned;
    };

    // The stock row of the container for the customer in the current period; its key is
    // filled when not found.
    TableReader::FindResult FindStock(erp::TUItemsStorageQty& stock, const DataStr& container,
                                      bool lock);
    void MoveStock(const StockMove& move);

    CDSalesGrigliaVuoti& m_Grid;
    // What the save's provisional update of the customer's stock moved.
    std::vector<StockMove> m_ProvisionalStock;
    bool m_bRecordStock = false;
};

}  // namespace hubsaleshooks
