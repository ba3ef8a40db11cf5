/*
 * Runs the inventory closing as one batch. OnBatchExecute lists the items, has YearOpening prepare
 * each one's opening in m_pCurrent, and calls WriteOpening to store it and pass the row to the
 * client documents. A stop or failed write ends the loop and rolls the whole run back, so a year
 * is never left half closed. m_nClosed counts the items written and decides which message ends the
 * run.
 */
#include "erp/inventory/BDInventoryClosing.h"

#include <string>
#include <vector>

#include "erp/inventory/YearOpening.h"
#include "erp/items/TItem.h"
#include "erp/items/TUItemsFiscalData.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTBContext.h"
#include "tbges/CTransactionScope.h"
#include "tbges/CompanyInfo.h"
#include "tbges/NothingDone.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNCREATE(BDInventoryClosing, CAbstractFormDoc)
IMPLEMENT_DYNCREATE(CInventoryClosingView, CMasterFormView)

namespace {
// Collects the codes first and closes the table, so no cursor on the items stays open while the
// closing writes. An empty item table gives an empty list.
std::vector<DataStr> AllItems() {
    std::vector<DataStr> items;
    TItem item;
    SqlTable table(&item);
    table.Open(false, false, true);
    table.SelectAll();
    table.AddSortColumn(item.Item);
    for (table.Query(); !table.IsEOF(); table.MoveNext()) items.push_back(item.Item);
    table.Close();
    return items;
}
}  // namespace

BDInventoryClosing::BDInventoryClosing() : m_pCurrent(std::make_unique<TItemsFiscalData>()) {
    SetFormTitle("Inventory closing");
    FiscalYear = AfxGetCompanyInfo()->GetFiscalYearNo();
    SetBatch();
}

// Needs m_pCurrent as Prepare filled it for the current item. The client documents are told only
// after the write has succeeded.
bool BDInventoryClosing::WriteOpening() {
    TUItemsFiscalData updater(this);
    if (!YearOpening(this).Write(*m_pCurrent, updater)) return false;
    OnDuringBatchExecute(updater.GetRecord());
    // A client document that could not carry its part stops the closing.
    return !IsBatchStopped();
}

void BDInventoryClosing::OnBatchExecute() {
    m_nClosed = 0;
    if (FiscalYear.IsEmpty()) {
        GetMessages()->Add("Indicare l'esercizio da chiudere", CDiagnostic::TYPE_ERROR);
        return;
    }
    CTransactionScope transaction(*GetTBContext());
    if (!transaction.IsOpen()) {
        GetMessages()->Add("Impossibile aprire una nuova transazione.", CDiagnostic::TYPE_ERROR);
        return;
    }
    bool done = true;
    for (const DataStr& item : AllItems()) {
        // Checked before each item, so a stop requested between two items ends the run without
        // starting the next.
        if (IsBatchStopped()) {
            done = false;
            break;
        }
        // An item that Prepare turns down is skipped and not counted; it does not make the run
        // fail.
        if (!YearOpening::Prepare(item, FiscalYear, *m_pCurrent)) continue;
        if (!WriteOpening()) {
            done = false;
            break;
        }
        ++m_nClosed;
    }
    const std::string year = std::to_string(static_cast<int>(FiscalYear));
    // A year with nothing to carry is closed all the same: from now on the next year's openings
    // follow every save that moves this year's stock. Run again on a closed year, such a run
    // does nothing.
    if (done && YearOpening::IsClosed(FiscalYear) &&
        NothingDone(*GetMessages(), m_nClosed,
                    "Nessun articolo da chiudere nell'esercizio " + year + ", già chiuso"))
        return;
    if (done) YearOpening(this).MarkClosed(FiscalYear);
    // Commit is tried only when the loop ran to its end. If it fails, control falls through to the
    // rollback and the error message.
    if (done && transaction.Commit()) {
        GetMessages()->Add(
            m_nClosed == 0 ? "Nessun articolo da chiudere nell'esercizio " + year +
                                 ": l'esercizio è registrato come chiuso"
                           : std::to_string(m_nClosed) + " articoli chiusi nell'esercizio " + year,
            CDiagnostic::TYPE_INFO);
        return;
    }
    transaction.Rollback();
    // Nothing was kept, so GetClosedItems must not report the items written before the failure.
    m_nClosed = 0;
    GetMessages()->Add("Chiusura di magazzino non eseguita", CDiagnostic::TYPE_ERROR);
}

void CInventoryClosingView::BuildDataControlLinks() {
    auto* document = dynamic_cast<BDInventoryClosing*>(GetUiDocument());
    if (!document) return;
    AddLink(inventory_closing_ids::IDC_CLOSING_FISCAL_YEAR, "FiscalYear", nullptr,
            &document->FiscalYear, RUNTIME_CLASS(CIntEdit));
}

}  // namespace erp
