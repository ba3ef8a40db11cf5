#include "erp/inventory/BDInventoryClosing.h"

#include <cmath>
#include <string>
#include <vector>

#include "erp/inventory/CItemValuation.h"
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
constexpr const char* kEveryStorage = "-";
constexpr int kLastPeriod = 12;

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

double BDInventoryClosing::ClosingQty(const DataStr& item) const {
    const CompanyInfo* info = AfxGetCompanyInfo();
    const DataDate yearEnd = info->GetFiscalPeriodClosingDate(FiscalYear, kLastPeriod);
    return CItemFiscalData::GetOnHandInDate(item, yearEnd, DataStr(kEveryStorage));
}

bool BDInventoryClosing::PrepareCurrent(const DataStr& item, double onHand) {
    TItemsFiscalData& current = *m_pCurrent;
    current.Init();
    SqlTable table(&current);
    table.Open(false, false, true);
    table.SelectAll();
    table.AddFilterParam(current.FiscalYear, "P1");
    table.AddFilterParam(current.Item, "P2");
    table.AddFilterParam(current.Storage, "P3");
    table.AddSortColumn(current.FiscalPeriod, true);
    table.SetParamValue("P1", FiscalYear);
    table.SetParamValue("P2", item);
    table.SetParamValue("P3", DataStr(kEveryStorage));
    table.Query();
    const bool found = !table.IsEOF();
    table.Close();
    if (!found) {
        if (std::fabs(onHand) < DataQty::Epsilon) return false;
        current.Init();
    }
    current.FiscalYear = FiscalYear + 1;
    current.FiscalPeriod = 1;
    current.Item = item;
    current.Storage = kEveryStorage;
    current.OpeningQty = onHand;
    current.OpeningValue = std::round(onHand * current.LastCost * 100.0) / 100.0;
    return true;
}

bool BDInventoryClosing::WriteOpening() {
    const TItemsFiscalData& current = *m_pCurrent;
    TUItemsFiscalData updater(this);
    if (updater.FindRecord(current.FiscalYear, current.FiscalPeriod, current.Item, current.Storage,
                           true) == TableReader::NOT_FOUND) {
        TItemsFiscalData* fresh = updater.GetRecord();
        fresh->FiscalYear = current.FiscalYear;
        fresh->FiscalPeriod = current.FiscalPeriod;
        fresh->Item = current.Item;
        fresh->Storage = current.Storage;
    }
    TItemsFiscalData* row = updater.GetRecord();
    row->LastCost = current.LastCost;
    row->StandardCost = current.StandardCost;
    row->OpeningQty = current.OpeningQty;
    row->OpeningValue = current.OpeningValue;
    if (!updater.UpdateRecord()) return false;
    OnDuringBatchExecute(row);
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
        if (IsBatchStopped()) {
            done = false;
            break;
        }
        if (!PrepareCurrent(item, ClosingQty(item))) continue;
        if (!WriteOpening()) {
            done = false;
            break;
        }
        ++m_nClosed;
    }
    if (done && NothingDone(*GetMessages(), m_nClosed,
                            "Nessun articolo da chiudere nell'esercizio " +
                                std::to_string(static_cast<int>(FiscalYear))))
        return;
    if (done && transaction.Commit()) {
        GetMessages()->Add(std::to_string(m_nClosed) + " articoli chiusi nell'esercizio " +
                               std::to_string(static_cast<int>(FiscalYear)),
                           CDiagnostic::TYPE_INFO);
        return;
    }
    transaction.Rollback();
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
