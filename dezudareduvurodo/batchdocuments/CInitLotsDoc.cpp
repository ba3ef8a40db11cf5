/*
 * Lists the lot-managed items with today's stock, then replaces the stored lots with one new lot
 * for each ticked row. Attaching the document creates the storage hot link and the grid and fills
 * it; the ticks, lot code, description and storage are then read from the document's members when
 * the run starts. The button and the batch start both lead to the same method, which checks the
 * input, asks for confirmation and opens the transaction. Inside it the old rows are deleted first
 * and the new ones written after, and a failure before the commit leaves the old lots in place.
 */
#include "dezudareduvurodo/batchdocuments/CInitLotsDoc.h"

#include <exception>
#include <string>

#include "dezudareduvurodo/batchdocuments/DBTInitLots.h"
#include "dezudareduvurodo/batchdocuments/TradeBatchesIds.h"
#include "dezudareduvurodo/dbl/TInitLotsRighe.h"
#include "dezudareduvurodo/dbl/TItemsFiscalDataAddOn.h"
#include "dezudareduvurodo/dbl/TLotsAddOn.h"
#include "erp/core/HKLStorages.h"
#include "erp/inventory/CItemValuation.h"
#include "erp/inventory/TLots.h"
#include "erp/inventory/TLotsStoragesQty.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemsFiscalData.h"
#include "erp/items/TItemsGoodsData.h"
#include "erp/items/TRItemsGoodsData.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTBContext.h"
#include "tbges/CTransactionScope.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlTable.h"

namespace tradebatches {

IMPLEMENT_DYNCREATE(CInitLotsDoc, CAbstractFormDoc)

using tradetables::TInitLotsRighe;

namespace {

// A positive remainder that DataQty takes as empty is not stock, so such an item starts unticked.
bool IsAboveZero(double quantity) {
    return quantity > 0.0 && !DataQty(quantity).IsEmpty();
}

}  // namespace

// The control identifiers mapped here are the ones the view links, which is how a changed lot code
// or a click on the button reaches the document.
CInitLotsDoc::CInitLotsDoc() {
    SetBatch();
    m_Lotto.SetUpperCase();
    m_Deposito.SetUpperCase();
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_IL_LOTTO, [this] { OnLottoChanged(); })
        .Control(BN_CLICKED, IDC_IL_GENERA, [this] { OnGeneraLotti(); });
}

CInitLotsDoc::~CInitLotsDoc() = default;

bool CInitLotsDoc::OnAttachData() {
    SetFormTitle(_TB("Inizializzazione Lotti articoli"));
    m_pHKLStorages = static_cast<erp::HKLStorages*>(AttachHotLink(new erp::HKLStorages));
    m_pHKLStorages->EnableAddOnFly(false);
    m_pHKLStorages->MustExistData(true);
    // The grid must exist before it is filled, and the view makes no links without it.
    m_pGrid = std::make_unique<DBTInitLots>(this);
    FillGrid();
    return true;
}

// Reads the enabled items in code order and keeps those managed by lot. The item record is the
// query's buffer, so its fields change with each MoveNext and are copied into the grid row.
void CInitLotsDoc::FillGrid() {
    erp::TItem item;
    SqlTable table(&item, GetUpdatableSqlSession());
    table.Open(false);
    table.SelectAll();
    table.AddFilterParam(item.Disabled, "P0");
    table.SetParamValue("P0", DataBool(false));
    table.AddSortColumn(item.Item);
    erp::TRItemsGoodsData goods(this);
    const DataDate today = AfxGetApplicationDate();
    int counter = 0;
    for (table.Query(); !table.IsEOF(); table.MoveNext()) {
        // Counted before the lot test, so row numbers may have gaps: if the first item is not
        // managed by lot and the second is, the second gets number 2.
        ++counter;
        goods.FindRecord(item.Item);
        if (!goods.GetRecord()->LotManaged) continue;
        auto* row = dynamic_cast<TInitLotsRighe*>(m_pGrid->AddRecord());
        if (!row) break;
        const DataQty onHand =
            erp::CItemFiscalData::GetOnHandInDate(item.Item, today, DataStr("-"));
        row->l_Riga = counter;
        row->l_Articolo = item.Item;
        row->l_Descrizione = item.Description;
        row->l_Giacenza = onHand;
        // This is just the starting tick; the user may change it before the run.
        row->l_Selezione = IsAboveZero(onHand);
    }
    table.Close();
}

// A new code rewrites the description, replacing what was typed there: code A1 gives "N. Lot A1
// of" followed by the application date.
void CInitLotsDoc::OnLottoChanged() {
    m_LottoDescr = "N. Lot " + m_Lotto.GetString() + " of " + AfxGetApplicationDate().FormatData();
    m_GeneraLotti = true;
    UpdateDataView();
}

// The text goes both to the user and into the document's messages as an error, so the refusal can
// still be read after the box is closed.
void CInitLotsDoc::Refuse(const std::string& text) {
    AfxTBMessageBox(text, MB_OK | MB_ICONSTOP);
    GetMessages()->Add(text, CDiagnostic::TYPE_ERROR);
}

void CInitLotsDoc::OnGeneraLotti() {
    GetMessages()->ClearMessages();
    // Nothing is deleted for a run that could not write its lots.
    if (m_Lotto.IsEmpty() || m_Deposito.IsEmpty()) {
        Refuse(_TB("Indicare il lotto e il deposito di carico dei lotti."));
        return;
    }
    // Every lot would go and none come: with no item ticked there is nothing to generate.
    if (!AnyTicked()) {
        Refuse(
            _TB("Nessun articolo selezionato: nessun lotto da generare, i lotti restano "
                "com'erano."));
        return;
    }
    if (AfxTBMessageBox(_TB("L'utilizzo di questa procedura elimina automaticamente i lotti "
                            "attualmente presenti in anagrafica.\nContinuare?"),
                        MB_YESNO | MB_ICONQUESTION, IDNO) != IDYES)
        return;
    // Opened after the question, so no transaction waits on the user's answer. The deletions and
    // the new lots share it: leaving this method without Commit undoes both.
    CTransactionScope transaction(*GetTBContext());
    if (!transaction.IsOpen()) {
        Refuse(_TB("Impossibile aprire una nuova transazione."));
        return;
    }
    try {
        Rebuild();
    } catch (const std::exception& e) {
        Refuse(_TB("Generazione Lotti non eseguita, i lotti restano com'erano: ") + e.what());
        return;
    }
    if (!transaction.Commit()) {
        Refuse(_TB("Generazione lotti non registrata."));
        return;
    }
    AfxTBMessageBox(_TB("Generazione Lotti Terminata!"), MB_OK);
    // Reached after a successful commit: the list and the inputs are emptied, so a second start is
    // refused for lack of a lot code instead of deleting the lots just written.
    m_pGrid->RemoveAll();
    m_GeneraLotti = true;
    m_Lotto.Clear();
    m_LottoDescr.Clear();
    UpdateDataView();
}

bool CInitLotsDoc::AnyTicked() const {
    for (int i = 0; i < m_pGrid->GetSize(); ++i)
        if (m_pGrid->GetDetail(i)->l_Selezione) return true;
    return false;
}

// Must run inside the transaction opened by OnGeneraLotti, because the deletions come before the
// first new lot is written.
void CInitLotsDoc::Rebuild() {
    SqlConnection& connection = *AfxGetDefaultSqlConnection();
    // No condition restricts the deletion, so items left unticked lose their lots too and get no
    // new one.
    for (const char* table : {erp::TLots::GetStaticName(), erp::TLotsStoragesQty::GetStaticName()})
        connection.ExecuteSQL(std::string("DELETE FROM ") + table + " ");
    for (int i = 0; i < m_pGrid->GetSize(); ++i) {
        const TInitLotsRighe& row = *m_pGrid->GetDetail(i);
        if (row.l_Selezione) WriteLot(row);
    }
}

// A period's fiscal data are written when something moves the item in it: a month without a
// row keeps the costs of the latest month before it that has one.
void CInitLotsDoc::ReadLatestFiscalData(const DataStr& item, int year, int period,
                                        erp::TItemsFiscalData& fiscal) {
    SqlTable table(&fiscal, GetReadOnlySqlSession());
    table.Open();
    table.SelectAll();
    table.AddFilterKey(fiscal.Item, "P1", item);
    table.AddFilterKey(fiscal.Storage, "P2", DataStr("-"));
    const std::string yearColumn = table.GetColumnName(fiscal.FiscalYear);
    // The period limit applies just to the year asked for; in earlier years any period qualifies.
    // For year 2024 and period 3, a row of 2024/2 or 2023/12 is accepted, one of 2024/5 is not.
    table.SetFilter(cwsprintf("(%s < ? OR (%s = ? AND %s <= ?))", yearColumn.c_str(),
                              yearColumn.c_str(),
                              table.GetColumnName(fiscal.FiscalPeriod).c_str()));
    // The parameters are bound in the order of the question marks, which is why the year is passed
    // twice.
    table.AddParam("P3", fiscal.FiscalYear);
    table.AddParam("P4", fiscal.FiscalYear);
    table.AddParam("P5", fiscal.FiscalPeriod);
    table.SetParamValue("P3", DataInt(year));
    table.SetParamValue("P4", DataInt(year));
    table.SetParamValue("P5", DataInt(period));
    // Year and then period, both descending, put the latest row first, and one row is all that is
    // fetched: of 2023/12 and 2024/2 it is 2024/2.
    table.AddSortColumn(fiscal.FiscalYear, true);
    table.AddSortColumn(fiscal.FiscalPeriod, true);
    table.AddSelectKeyword(SqlTable::TOP_ROWS, 1);
    table.Query();
    // With no row found the record is reset, so the caller does not pick up leftover values as
    // costs.
    if (table.IsEOF()) fiscal.Init();
}

// Writes two rows for one ticked item: the lot itself and its quantity in the chosen storage. A
// database error must leave this method as an exception, so that OnGeneraLotti abandons the whole
// run.
void CInitLotsDoc::WriteLot(const TInitLotsRighe& row) {
    erp::TRItemsGoodsData goods(this);
    goods.FindRecord(row.l_Articolo);
    const DataDate today = AfxGetApplicationDate();
    const int year = AfxGetCompanyInfo()->GetFiscalYearNo();
    const int period = AfxGetCompanyInfo()->GetFiscalPeriodNo(today);
    erp::TItemsFiscalData fiscal;
    ReadLatestFiscalData(row.l_Articolo, year, period, fiscal);
    const double lastCost = fiscal.LastCost;
    const auto* net = AddOnFieldsOf<tradetables::TItemsFiscalDataAddOn>(&fiscal);
    // The stock as stored now, under the run's write lock: a document saved since the list was
    // shown moved it, and a lot of the listed figure would disagree with the stock at once.
    const double quantity =
        erp::CItemFiscalData::GetOnHandInDate(row.l_Articolo, today, DataStr("-"));

    erp::TLots lot;
    SqlTable lots(&lot, GetUpdatableSqlSession());
    lots.Open(true);
    lots.AddNew();
    lot.Item = row.l_Articolo;
    lot.Lot = m_Lotto;
    lot.Description = m_LottoDescr;
    // The dates are filled only where the new record has none. A lot dated 1 March with a shelf
    // life of 30 days expires on 31 March; a shelf life of zero sets no expiry.
    if (lot.LotDate.IsEmpty()) lot.LotDate = today;
    const int shelfLife = goods.GetRecord()->ShelfLife;
    if (lot.ExpiryDate.IsEmpty() && shelfLife > 0) lot.ExpiryDate = lot.LotDate.AddDays(shelfLife);
    lot.InitialQty = quantity;
    lot.ReceivedQty = quantity;
    lot.OnHandQty = quantity;
    // A stock of 10 at a last cost of 2.5 gives a value of 25.
    lot.Value = quantity * lastCost;
    lot.InUse = true;
    lot.LastMovementDate = lot.LotDate;
    if (auto* costs = AddOnFieldsOf<tradetables::TLotsAddOn>(&lot)) {
        costs->CostNet = lastCost;
        // The second net cost comes from the fiscal record's add-on fields; without them it is
        // zero.
        costs->CostNetNet = net ? net->LastCostNet.GetValue() : 0.0;
    }
    lots.Update();
    lots.Close();

    erp::TLotsStoragesQty stock;
    SqlTable storages(&stock, GetUpdatableSqlSession());
    storages.Open(true);
    storages.AddNew();
    // Item, lot code, quantity and value repeat those of the lot row, so the two tables agree; a
    // change to one calculation has to be made in the other as well.
    stock.FiscalYear = year;
    stock.FiscalPeriod = period;
    stock.Item = row.l_Articolo;
    stock.Lot = m_Lotto;
    stock.Storage = m_Deposito;
    stock.Kind = DataEnum(erp::LotsStorageKindInitial);
    stock.Specificator = "-";
    stock.InitialQty = quantity;
    stock.OnHandQty = quantity;
    stock.InitialValue = quantity * lastCost;
    stock.OnHandValue = quantity * lastCost;
    storages.Update();
    storages.Close();
}

}  // namespace tradebatches
