/*
 * Turns the empties grid of a document into inventory entries and keeps the id and date of each in
 * the grid header. Posting runs the inventory-entries document in the background, fills its header
 * from the reason, parameters and document, adds a line for each matching grid row, saves it and
 * then writes the link. Deleting works back from that link: the entry is removed first and the
 * link emptied after. Replacing is a deletion followed by a posting, both for the movement kind
 * set beforehand, which picks the header columns and the quantities used. Errors are gathered on
 * the message document.
 */
#include "vodezazeduvaz/purchasesaddons/RegistrazioneMagazzinoVuoti.h"

#include <functional>

#include "erp/core/HostEnums.h"
#include "erp/inventory/ADMTransactionsInventoryObj.h"
#include "erp/inventory/HKLInventoryReasons.h"
#include "erp/inventory/InventoryEntryStorages.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "erp/inventory/TInventoryReasons.h"
#include "erp/items/TItem.h"
#include "erp/items/TRItems.h"
#include "qvserver/components/EmptiesKindColumns.h"
#include "qvserver/components/RegistrazioneMagazzinoVuoti.h"
#include "tbgeneric/SourceStrings.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/DBTSlaveBuffered.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlException.h"
#include "tboledb/SqlTable.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcqDetail.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"
#include "vodezazeduvaz/purchasesaddons/CDGrigliaVuotiAcq.h"
#include "vodezazeduvaz/purchasesaddons/DBTGrigliaVuotiAcq.h"

namespace cratespurchaseshooks {

using namespace hubparts;

namespace {

constexpr const char* kPurchaseInventoryEntries = "ERP.Inventory.Documents.InventoryEntries";

// Runs the inventory-entries document without a window around `step`; false when it could
// not be run.
bool WithInventoryEntries(CAbstractFormDoc* caller,
                          const std::function<bool(erp::ADMTransactionsInventoryObj&)>& step) {
    // The document is opened and closed around one call, so `step` must not keep a reference to
    // it.
    CTbCommandManager* manager = AfxGetTbCmdManager();
    if (!manager) return false;
    auto* background = dynamic_cast<erp::ADMTransactionsInventoryObj*>(
        manager->RunADMDocument(erp::ADMTransactionsInventoryObj::admADMTransactionsInventoryObj,
                                "BackGround", kPurchaseInventoryEntries, caller));
    if (!background) return false;
    try {
        const bool done = step(*background);
        manager->CloseADMDocument(background);
        return done;
    } catch (...) {
        // Closed here as well, so an exception in `step` does not leave the background document
        // open; the caller gets the exception, not a false.
        manager->CloseADMDocument(background);
        throw;
    }
}

}  // namespace

bool RegistrazioneMagazzinoVuoti::DeleteEntry(CAbstractFormDoc* caller, const DataLng& id) {
    return WithInventoryEntries(caller, [&](erp::ADMTransactionsInventoryObj& adm) {
        // The header's id alone names the entry to remove; unlike Delete, no reason is set and no
        // link in a grid header is touched.
        adm.GetHeader()->EntryId = id;
        return hubparts::RegistrazioneMagazzinoVuoti::RemoveEntry(adm);
    });
}

RegistrazioneMagazzinoVuoti::RegistrazioneMagazzinoVuoti(CDGrigliaVuotiAcq& grid)
    : m_Grid(grid), m_pMessageDoc(grid.GetServerDocument()) {}

void RegistrazioneMagazzinoVuoti::Failed(erp::ADMTransactionsInventoryObj* background) {
    // Without a message document the failure is still returned by the callers, but nothing is
    // reported.
    if (!m_pMessageDoc) return;
    // The background document's own messages come first, since they tell the cause; a null
    // `background` leaves just the general error.
    if (background)
        m_pMessageDoc->GetMessages()->Copy(*background->GetDocument()->GetMessages(), 1, "", "");
    m_pMessageDoc->GetMessages()->Add(
        SourceStrings::Load("RegistraMovMagVodezAzeduvaz",
                            "Errore nella registrazione di magazzino dei vuoti"),
        CMessages::MSG_ERROR);
}

bool RegistrazioneMagazzinoVuoti::RegistraMovimentoVuoti() {
    // A kind that has no id column in the grid header could not be linked to its entry, so it is
    // refused before the background document is run.
    if (!ColumnsOfKind(*m_Grid.GetGrigliaVuotiAcq(), m_TipoMovimento.GetValue()).id) return false;
    const bool done = WithInventoryEntries(
        m_pMessageDoc, [this](erp::ADMTransactionsInventoryObj& adm) { return Post(adm); });
    // Covers the case where the background document could not be run at all and Post never had a
    // chance to report.
    if (!done) Failed(nullptr);
    return done;
}

bool RegistrazioneMagazzinoVuoti::AggiornaMovimentoVuoti() {
    const DWORD kind = m_TipoMovimento.GetValue();
    // The kind is translated into the matching selection, so that the entries of the other kinds
    // stay as they are; what is neither delivery nor return counts as one-way.
    const SelVuotiType selection = kind == MOVIMENTO_VUOTI_CONSEGNA ? SEL_VUOTI_CONSEGNA
                                   : kind == MOVIMENTO_VUOTI_RESO   ? SEL_VUOTI_RESO
                                                                    : SEL_VUOTI_A_PERDERE;
    // The order matters: if the old entry cannot be removed nothing new is posted, otherwise the
    // stock would be moved twice. With no entry linked yet the deletion succeeds with nothing to
    // do, so this also serves for a first posting.
    return DeleteMovimentoVuoti(false, selection) && RegistraMovimentoVuoti();
}

bool RegistrazioneMagazzinoVuoti::Post(erp::ADMTransactionsInventoryObj& adm) {
    // The lines and the link are both keyed on the document's id, so a document that has none yet
    // cannot be posted.
    if (m_Grid.RitornaDocument_Id().IsEmpty() || !adm.ADMNewDocument()) {
        Failed(&adm);
        return false;
    }
    CDiagnostic* messages = adm.GetDocument()->GetMessages();
    messages->StartSession();
    // The header goes before the lines: FillLines copies the entry's id and posting date from it
    // and matches the rows against its reason.
    FillHeader(adm);
    const int lines = FillLines(adm);
    // An entry without lines would move nothing: it is not saved, and the grid links none.
    const bool saved = lines == 0 || adm.ADMSaveDocument();
    messages->EndSession();
    if (!saved) {
        Failed(&adm);
        return false;
    }
    // A grid with nothing to move is a success, and the empty id and date overwrite a link left
    // from before.
    if (lines == 0) return WriteLink(m_TipoMovimento.GetValue(), DataLng(), DataDate());
    return WriteLink(m_TipoMovimento.GetValue(), adm.GetHeader()->EntryId, m_EntryDate);
}

void RegistrazioneMagazzinoVuoti::FillHeader(erp::ADMTransactionsInventoryObj& adm) {
    erp::TInventoryEntries* entry = adm.GetHeader();
    cratestables::TGrigliaVuotiAcq& testa = *m_Grid.GetGrigliaVuotiAcq();
    // The reason is set first because the lookup, the storages and the document's values below
    // depend on it.
    entry->Reason = *ColumnsOfKind(testa, m_TipoMovimento.GetValue()).reason;
    erp::HKLInventoryReasons reasons;
    // A reason not found leaves the lookup's record at its defaults: no presets.
    reasons.FindRecord(&entry->Reason);
    const erp::TInventoryReasons& reason = *reasons.GetRecord();
    const cratestables::TVodezAzeduvazDefault* params = m_Grid.GetParameters();
    // The empties storage stands for the document's own storage.
    erp::TakeReasonStorages(*entry, reason, params ? params->EmptyStorage : DataStr());
    m_Grid.FillEntryFromDocument(*entry, reason);
    entry->CustSupp = m_Grid.RitornaSupplier();
    entry->CustSuppType = DataEnum(erp::enums::InventoryCustSuppSupplier);
    entry->DocNo = m_Grid.RitornaDocNumber();
    entry->Notes = "Movimento vuoti";
    // A storage chosen on the grid header wins over the one that came from the reason or the
    // parameters; left empty, it changes nothing.
    if (!testa.StoragePhase1.IsEmpty()) entry->StoragePhase1 = testa.StoragePhase1;
    // The containers move the document supplier's own row, the row the save makes: a reason set
    // to another specificator does not charge them to someone else.
    entry->SpecificatorTypePhase1 = DataEnum(erp::enums::SpecificatorSupplier);
    entry->SpecificatorPhase1 = entry->CustSupp;
    // Kept for WriteLink, and read last so that it is the date the entry is really filled with.
    m_EntryDate = entry->PostingDate;
}

int RegistrazioneMagazzinoVuoti::FillLines(erp::ADMTransactionsInventoryObj& adm) {
    const DWORD kind = m_TipoMovimento.GetValue();
    const bool oneWay = kind == MOVIMENTO_VUOTI_A_PERDERE;
    const cratestables::TVodezAzeduvazDefault* params = m_Grid.GetParameters();
    const DataLng documentId = m_Grid.RitornaDocument_Id();
    const DataEnum documentType = m_Grid.RitornaSourceDocType();
    // A return to a supplier is a sales document: its lines name it as one.
    const bool fromPurchase =
        documentType.GetTagValue() == DataEnum(erp::enums::PurchaseDocBillOfLading).GetTagValue();
    const cratestables::TGrigliaVuotiAcq& testa = *m_Grid.GetGrigliaVuotiAcq();
    // The entry's reason tells which quantity a row must have: a reason set for both delivery
    // and return takes only the rows with both, and a one-way reason that is neither keeps its
    // rows whatever their quantities. A reason not set is no reason to match.
    const DataStr& reason = adm.GetHeader()->Reason;
    const bool needsReturned = !testa.ReturnReason.IsEmpty() && reason == testa.ReturnReason;
    const bool needsDelivered = !testa.DeliveryReason.IsEmpty() && reason == testa.DeliveryReason;
    erp::TRItems items(m_pMessageDoc);
    int lineNo = 0;
    for (int i = 0; i < m_Grid.GetRowCount(); ++i) {
        const cratestables::TGrigliaVuotiAcqDetail* row = m_Grid.GetGrigliaVuotiAcqDetail(i);
        // One-way containers go only into the one-way entry and the others only into delivery or
        // return, so a row is never posted on both sides.
        if (!row || row->Empty.IsEmpty() || bool(row->IsOneWay) != oneWay) continue;
        // With one reason set for both movements, a row with 10 delivered and 0 returned is left
        // out here, even from the delivery entry.
        if (needsReturned && row->TotalReturnedQty.IsEmpty()) continue;
        if (needsDelivered && row->TotalDeliveredQty.IsEmpty()) continue;
        const DataQty& qty =
            kind == MOVIMENTO_VUOTI_RESO ? row->TotalReturnedQty : row->TotalDeliveredQty;
        // A row that moves none of this kind (a credit note's one-way container, whose
        // quantity goes back) posts no line of nothing.
        if (qty.IsEmpty()) continue;
        erp::TInventoryEntriesDetail* line = adm.AddLine();
        if (!line) continue;
        // A container missing from the items still gets its line, just without a unit and, where
        // the base price is used, with a value of zero.
        const bool found = items.FindRecord(row->Empty) == TableReader::FOUND;
        line->EntryId = adm.GetHeader()->EntryId;
        line->PostingDate = adm.GetHeader()->PostingDate;
        line->Line = ++lineNo;
        line->Item = row->Empty;
        if (found) line->UoM = items.GetRecord()->BaseUoM;
        line->Qty = qty;
        // The first way of valuing the containers that the parameters set.
        line->UnitValue = row->MarketListValue;
        // The market value stands unless its parameter is off and another is on. With market value
        // 3 and deposit 5, both parameters on give 3, the deposit's alone gives 5, and none gives
        // 3.
        if (params && !params->MarketListDelivery && params->DepositDelivery)
            line->UnitValue = row->DepositValue;
        else if (params && !params->MarketListDelivery && params->BasePriceDelivery)
            line->UnitValue = found ? items.GetRecord()->BasePrice : DataMon();
        // Worked out after the value is chosen: 10 containers at 5 make 50.
        line->LineAmount = line->Qty.GetValue() * line->UnitValue.GetValue();
        // The tag tells the enumeration a type belongs to, not the single type, so other purchase
        // document types of that enumeration take this branch too.
        if (fromPurchase) {
            line->PurchaseDocId = documentId;
            // The grid row's own line number, which can differ from the entry's line number given
            // above.
            line->PurchaseDocLine = int(row->Line);
            line->PurchaseDocType = documentType;
        } else {
            line->SaleDocId = documentId;
            line->SaleDocLine = int(row->Line);
            line->SaleDocType = documentType;
        }
    }
    return lineNo;
}

bool RegistrazioneMagazzinoVuoti::WriteLink(DWORD kind, const DataLng& id, const DataDate& date) {
    cratestables::TGrigliaVuotiAcq& testa = *m_Grid.GetGrigliaVuotiAcq();
    try {
        cratestables::TGrigliaVuotiAcq row;
        SqlTable table(&row, m_pMessageDoc->GetUpdatableSqlSession());
        table.Open(true);
        table.SelectAll();
        table.AddFilterParam(row.Document_Id, "P1");
        table.AddFilterParam(row.DocType, "P2");
        table.SetParamValue("P1", testa.Document_Id);
        table.SetParamValue("P2", testa.DocType);
        table.Query();
        // A header not stored yet is no failure: the link is then set in memory alone.
        if (!table.IsEOF()) {
            table.Edit();
            // The columns are taken from `row`, the record bound to the table, since Update writes
            // that one and not the grid's header.
            const EmptiesKindColumns stored = ColumnsOfKind(row, kind);
            *stored.id = id;
            *stored.date = date;
            table.Update();
        }
        table.Close();
    } catch (const SqlException&) {
        Failed(nullptr);
        return false;
    }
    // Memory follows only once the table has accepted the change, so after an SQL error it still
    // holds the former link.
    const EmptiesKindColumns memory = ColumnsOfKind(testa, kind);
    *memory.id = id;
    *memory.date = date;
    return true;
}

bool RegistrazioneMagazzinoVuoti::DeleteMovimentoVuoti(bool oldRecord, SelVuotiType selection) {
    DBTGrigliaVuotiAcq* dbt = m_Grid.GetDBTTesta();
    auto* testa = dbt ? dynamic_cast<cratestables::TGrigliaVuotiAcq*>(
                            oldRecord ? dbt->GetOldRecord() : dbt->GetRecord())
                      : nullptr;
    // Without a header record the links cannot be read, which counts as a failure and not as
    // nothing to delete.
    if (!testa) return false;
    const std::pair<DWORD, SelVuotiType> kinds[] = {
        {MOVIMENTO_VUOTI_CONSEGNA, SEL_VUOTI_CONSEGNA},
        {MOVIMENTO_VUOTI_RESO, SEL_VUOTI_RESO},
        {MOVIMENTO_VUOTI_A_PERDERE, SEL_VUOTI_A_PERDERE}};
    bool done = true;
    for (const auto& [kind, selected] : kinds) {
        if (selection != SEL_VUOTI_ALL && selection != selected) continue;
        // No id means no entry of this kind was posted, so there is nothing to undo.
        if (ColumnsOfKind(*testa, kind).id->IsEmpty()) continue;
        const bool deleted =
            WithInventoryEntries(m_pMessageDoc, [&](erp::ADMTransactionsInventoryObj& adm) {
                return Delete(adm, *testa, kind, oldRecord);
            });
        if (!deleted) Failed(nullptr);
        // One failure does not stop the loop: the remaining kinds are still tried, and the answer
        // is false if one of them failed.
        done = deleted && done;
    }
    return done;
}

bool RegistrazioneMagazzinoVuoti::Delete(erp::ADMTransactionsInventoryObj& adm,
                                         cratestables::TGrigliaVuotiAcq& testa, DWORD kind,
                                         bool oldRecord) {
    const EmptiesKindColumns columns = ColumnsOfKind(testa, kind);
    adm.GetHeader()->EntryId = *columns.id;
    adm.GetReasonRecord()->Reason = *columns.reason;
    // An entry that is still there keeps its link: it still moves the stock.
    if (!hubparts::RegistrazioneMagazzinoVuoti::RemoveEntry(adm)) return false;
    // The stored header is deleted with the document, so clearing the old record in memory is
    // enough and the table is not written.
    if (oldRecord) {
        columns.id->Clear();
        columns.date->Clear();
        return true;
    }
    return WriteLink(kind, DataLng(), DataDate());
}

}  // namespace cratespurchaseshooks
