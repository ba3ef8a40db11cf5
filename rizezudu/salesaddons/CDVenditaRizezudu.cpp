/*
 * Posts the lent goods of a sales note to the plants of its customer branch, as movement rows for
 * what was delivered, returned or sold and as interventions on those goods. The OnExtra hooks
 * decide whether loan work is due and pass it to m_pOperation. The Post, Update and Delete methods
 * open a LoanPlants under the key customer plus branch, change its rows and store them with Save.
 * OnAttachData has to run first, because it sets up the parameters, the item lookup and the
 * operation that the rest relies on. Returns are closed and reopened through ChiudiMovimenti, and
 * sales are undone through DeleteVenduto.
 */
#include "rizezudu/salesaddons/CDVenditaRizezudu.h"

#include <set>

#include "erp/inventory/ADMTransactionsInventoryObj.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "erp/inventory/TInventoryReasons.h"
#include "erp/inventory/TRInventoryEntries.h"
#include "erp/inventory/TRInventoryEntriesDetailForLineAndDocId.h"
#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/SalesControlIds.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "erp/sales/TSaleDocShipping.h"
#include "rizezudu/components/ADMMovimentiRizezuduObj.h"
#include "rizezudu/dbl/FreeLoanAction.h"
#include "rizezudu/dbl/HKLArticoliRizezudu.h"
#include "rizezudu/dbl/TBranchInterventions.h"
#include "rizezudu/dbl/TBranchPlants.h"
#include "rizezudu/dbl/TFreeLoanDefault.h"
#include "rizezudu/dbl/TFreeLoanMovBranch.h"
#include "rizezudu/dbl/TFreeLoanMoviments.h"
#include "rizezudu/dbl/TRBranchPlants.h"
#include "rizezudu/dbl/TRFreeLoanDefault.h"
#include "rizezudu/dbl/TUFreeLoanMovBranch.h"
#include "rizezudu/inventoryaddons/LoanPlants.h"
#include "rizezudu/inventoryaddons/LoanTransaction.h"
#include "rizezudu/salesaddons/UpdateMngMovimentoRizezudu.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CCommandMap.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/CUpdateManager.h"
#include "tbges/DBTSlaveBuffered.h"
#include "tbges/TableReader.h"
#include "tboledb/DerivedRow.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlSession.h"
#include "tboledb/SqlTable.h"

namespace lendsaleshooks {

using erp::DSaleDoc;
using erp::TSaleDoc;
using lendstockhooks::LoanPlants;
using lendtables::TBranchInterventions;
using lendtables::TFreeLoanDefault;
using lendtables::TFreeLoanMoviments;

IMPLEMENT_DYNCREATE(CDVenditaRizezudu, CClientDoc)

namespace {

constexpr const char* kClosedDay = "Attenzione: La sede potrebbe essere chiusa.";
using lendstockhooks::IsLoanReason;

// The return movements of the sales undone go with them.
void DeleteUndoneReturns(lendparts::ADMMovimentiRizezuduObj* adm) {
    // Runs from the last row down, so a deletion does not shift the rows still to be visited. The
    // l_IsDelete marks come from DeleteVenduto, which leaves the removal to this pass.
    DBTSlaveBuffered* rows = adm->GetDBTMovimentiRizezudu();
    for (int i = rows->GetSize() - 1; i >= 0; --i)
        if (TFreeLoanMoviments* row = adm->GetDetail(i); row && row->l_IsDelete)
            rows->DeleteRecord(i);
}

}  // namespace

CDVenditaRizezudu::CDVenditaRizezudu() {
    SetMsgRoutingMode(ROUTE_BEFORE_DOCUMENT);
    BeginMessageMap().Control(EN_VALUE_CHANGED, erp::ids::SaleDocReturnInventoryReason,
                              [this] { OnInvRsnChanged(); });
}

// Defaulted here rather than in the header: m_pParams is a unique_ptr to a type the header only
// forward-declares, and destroying it needs the full TFreeLoanDefault included above.
CDVenditaRizezudu::~CDVenditaRizezudu() = default;

bool CDVenditaRizezudu::OnAttachData() {
    if (GetMasterDocument())
        TB_ASSERT(GetMasterDocument()->IsKindOf((DSaleDoc::GetThisClass())),
                  "CDVenditaRizezudu::OnAttachData");
    m_pServerDoc = dynamic_cast<DSaleDoc*>(GetMasterDocument());
    // Without a sales document the attach still succeeds, but m_pOperation, m_pParams and
    // m_pHKLArticoli stay null. That is why the hooks test m_pOperation first: once it is set, the
    // document, the parameters and the item lookup are set too.
    if (!TB_ASSERT(m_pServerDoc, "m_pMasterDoc")) return true;
    m_pParams = std::make_unique<TFreeLoanDefault>();
    lendtables::TRFreeLoanDefault reader(m_pServerDoc);
    // The parameters are copied once, at attach, so a later change to the stored ones is not seen
    // by this object. If no row is found, m_pParams stays a default-constructed record, not null.
    if (reader.FindRecord() == TableReader::FOUND) *m_pParams = *reader.GetRecord();
    m_pHKLArticoli = new lendtables::HKLArticoliRizezudu;
    AttachHotLink(m_pHKLArticoli);
    m_pOperation = new UpdateMngMovimentoRizezudu(this);
    m_pServerDoc->GetUpdateManager()->AttachObject(m_pOperation, "");
    return true;
}

bool CDVenditaRizezudu::OnPrepareAuxData() {
    if (!m_pServerDoc) return true;
    const int mode = m_pServerDoc->GetFormMode();
    // Just the modes in which the header is being entered or changed; browsing a stored note must
    // not alter its flag.
    if (mode == CUiDocument::NEW || mode == CUiDocument::EDIT) SetReturnFlag();
    return true;
}

void CDVenditaRizezudu::OnInvRsnChanged() {
    // The flag is set before the view is refreshed, so the refresh already shows it.
    SetReturnFlag();
    m_pServerDoc->UpdateDataView();
}

void CDVenditaRizezudu::SetReturnFlag() {
    TSaleDoc* header = m_pServerDoc ? m_pServerDoc->GetHeader() : nullptr;
    // ReturnFlagA is left alone when ReturnFlagB is already set. The method raises the flag and
    // does not lower it, so it can be called again without effect.
    if (header && m_pParams && IsReturnDocument(*header) && !header->ReturnFlagB)
        header->ReturnFlagA = true;
}

bool CDVenditaRizezudu::IsReturnDocument(const TSaleDoc& header) const {
    // Looks at ReturnInventoryReason, a different field from the InventoryReason that the
    // delivery, return and sale tests use, so a note can be a return by this field alone.
    return m_pParams && IsLoanReason(m_pParams->ReturnReason, header.ReturnInventoryReason);
}

bool CDVenditaRizezudu::IsRizezudu() const {
    const TSaleDoc* header = m_pServerDoc ? m_pServerDoc->GetHeader() : nullptr;
    if (!header || !m_pParams) return false;
    const TFreeLoanDefault& p = *m_pParams;
    const DataStr& reason = header->InventoryReason;
    // The reason is tested before the lines because it is the cheap check: a note with none of
    // these reasons is answered without looking up a single item.
    if (!IsLoanReason(p.DeliveryReason, reason) && !IsLoanReason(p.ReturnReason, reason) &&
        !IsLoanReason(p.SellReason, reason) && !IsReturnDocument(*header))
        return false;
    const erp::DBTSaleDocDetail* lines = m_pServerDoc->GetLinesDBT();
    for (int i = 0; lines && i < lines->GetSize(); ++i) {
        erp::TSaleDocDetail* line = lines->GetDetail(i);
        // One lent good is enough; a note that mixes lent and ordinary items counts as a loan
        // note, and AddMovimentiRizezudu later skips the ordinary lines.
        if (line && m_pHKLArticoli->FindRecord(&line->Item) == TableReader::FOUND) return true;
    }
    return false;
}

bool CDVenditaRizezudu::OnExtraNewTransaction() {
    if (!m_pOperation) return false;
    // An unticked operation still goes through Run, with a null step in place of ExtraRegistra.
    // The result matters: ExtraStepFailureFailsSave is true, so returning false here fails the
    // save of the note.
    return m_pOperation->Run(
        m_pOperation->IsTicked() ? &LoanUpdateMngObject::ExtraRegistra : nullptr,
        lendstockhooks::kMsgNotPosted);
}

// A branch key that another customer's or branch's plants or goods hold is refused before
// anything is stored: the goods would land on the other branch's plants.
bool CDVenditaRizezudu::OnBeforeOkTransaction() {
    if (!m_pOperation || !m_pOperation->IsTicked() || !IsRizezudu()) return true;
    const TSaleDoc& header = *m_pServerDoc->GetHeader();
    const DataStr& branch = m_pServerDoc->GetShipping()->Branch;
    // The two codes are joined with no separator, so different pairs can give one key: customer 10
    // with branch 12 and customer 101 with branch 2 both give 1012. Hence IsKeyOfAnother also gets
    // customer and branch apart.
    const DataStr key(header.CustSupp.GetString() + branch.GetString());
    lendtables::TRBranchPlants owner(m_pServerDoc);
    if (!owner.IsKeyOfAnother(key, header.CustSupp, branch)) return true;
    AfxTBMessageBox(lendtables::TRBranchPlants::ForeignKeyMessage(key), MB_OK | MB_ICONSTOP);
    return false;
}

bool CDVenditaRizezudu::OnExtraEditTransaction() {
    // Three outcomes follow. A ticked operation updates the loan rows. An unticked one that still
    // carries lent goods, is skipped for this save or has no stored loan rows runs with a null
    // step. What remains is a note that used to lend goods and no longer does, and its rows are
    // taken back below.
    if (!m_pOperation) return false;
    // Unticked on a note that still carries lent goods, or left out of a save made again for
    // another module's sake: what the note posted stays.
    if (m_pOperation->IsTicked() || m_pOperation->IsSkippedForThisSave() || IsRizezudu() ||
        !HasStoredLoanRows())
        return m_pOperation->Run(
            m_pOperation->IsTicked() ? &LoanUpdateMngObject::ExtraAggiorna : nullptr,
            lendstockhooks::kMsgNotUpdated);
    // This path does not go through Run, so it brings its own transaction and its own error
    // message.
    return lendstockhooks::InLoanTransaction(
        m_pServerDoc, [this] { return ForgetMovimentoRizezudu(); },
        m_pServerDoc->ComposeMessageError(_TB(lendstockhooks::kMsgNotUpdated)));
}

bool CDVenditaRizezudu::HasStoredLoanRows() const {
    // The old header is read because the edit may already have changed the current one, while the
    // stored loan rows name the entries posted before it. An empty SaleDocId means there is no
    // stored note to look at.
    const TSaleDoc* old = m_pServerDoc->GetOldHeader();
    if (!old || old->SaleDocId.IsEmpty()) return false;
    return lendstockhooks::EntryHoldsLoanRows(m_pServerDoc, old->InvEntryId) ||
           lendstockhooks::EntryHoldsLoanRows(m_pServerDoc, old->ReturnInvEntryId);
}

bool CDVenditaRizezudu::ForgetMovimentoRizezudu() {
    // Goes first and works on the branch now on the note. If the branch was changed in the same
    // edit, say from A to B, it may find nothing under B and still return true; the loop below
    // then takes the entries' rows from A.
    if (!DeleteMovimentoRizezudu()) return false;
    const TSaleDoc& old = *m_pServerDoc->GetOldHeader();
    // The customer comes from the old header but the branch from the current shipping data, the
    // same pair DeleteMovimentoRizezudu uses for a stored note. The two keys must agree, or a
    // branch would be treated twice or left out.
    const DataStr key(old.CustSupp.GetString() + m_pServerDoc->GetShipping()->Branch.GetString());
    for (const DataLng& entry : {old.InvEntryId, old.ReturnInvEntryId})
        lendstockhooks::DeleteAtOtherBranches(m_pServerDoc, key, entry);
    // Its entries move no lent goods now: they name no branch, as when entered so.
    WriteEntryBranch(*m_pServerDoc->GetHeader(), DataStr());
    return true;
}

bool CDVenditaRizezudu::OnExtraDeleteTransaction() {
    if (!m_pOperation) return false;
    // In unattended mode nobody can tick the operation, so the DeleteRizezudu parameter decides
    // instead.
    const bool work = m_pServerDoc->IsInUnattendedMode() ? m_pParams && m_pParams->DeleteRizezudu
                                                         : m_pOperation->IsTicked();
    return m_pOperation->Run(work ? &LoanUpdateMngObject::ExtraCancella : nullptr,
                             lendstockhooks::kMsgNotDeleted);
}

// Every entry the note posts moves goods for the same branch: the return entry of a return too.
void CDVenditaRizezudu::WriteEntryBranch(const TSaleDoc& header, const DataStr& branch) {
    for (const DataLng& entry : {header.InvEntryId, header.ReturnInvEntryId}) {
        // A note need not have both entries; an empty id is skipped, and so is an entry whose
        // record is not found. Neither counts as a failure.
        if (entry.IsEmpty()) continue;
        lendtables::TUFreeLoanMovBranch updater(m_pServerDoc);
        if (updater.FindRecord(entry, false) != TableReader::FOUND) continue;
        updater.GetRecord()->MovimenBranch = branch;
        updater.UpdateRecord();
    }
}

bool CDVenditaRizezudu::PostMovimentoRizezudu() {
    LoanPlants plants(m_pServerDoc);
    if (!plants.IsStarted()) return false;
    const TSaleDoc& header = *m_pServerDoc->GetHeader();
    const DataStr& branch = m_pServerDoc->GetShipping()->Branch;
    WriteEntryBranch(header, branch);
    const DataStr key(header.CustSupp.GetString() + branch.GetString());
    // Only NotOpened stops the posting. A branch that opens without being Stored goes on, so the
    // first delivery to a branch can be posted.
    if (plants.Open(key, header.CustSupp, branch) == LoanPlants::Branch::NotOpened) return false;
    AddMovimentiRizezudu(plants, header, true);
    return plants.Save();
}

// Written again as the first posting writes it, reconciled with what is stored: a good keeps
// what happened to it since, at whichever branch (returned, sold, an intervention executed).
bool CDVenditaRizezudu::UpdateMovimentoRizezudu() {
    LoanPlants plants(m_pServerDoc);
    if (!plants.IsStarted()) return false;
    const TSaleDoc& header = *m_pServerDoc->GetHeader();
    const DataStr& branch = m_pServerDoc->GetShipping()->Branch;
    WriteEntryBranch(header, branch);
    const DataStr key(header.CustSupp.GetString() + branch.GetString());
    const bool returns = IsReturnDocument(header);
    // Must be the same choice AddMovimentiRizezudu makes, since the old rows are looked up by this
    // id and the new ones are written under it.
    const DataLng entry = returns ? header.ReturnInvEntryId : header.InvEntryId;
    // Taken before anything is removed or moved: Reconcile needs the states the goods had before
    // this rewrite.
    const lendstockhooks::GoodStates states = plants.GoodStatesOf(entry);
    // Has to come before DeleteAtOtherBranches, which removes the entry's rows there: those rows
    // tell which goods the return had closed.
    if (returns && !ReopenAtOtherBranches(key, entry)) return false;
    const LoanPlants::Branch opened = plants.Open(key, header.CustSupp, branch);
    if (opened == LoanPlants::Branch::NotOpened) return false;
    // Moved to another branch or customer: what a person did on the interventions follows the
    // goods here; what the program gave there is given here afresh.
    plants.CarryFromOtherBranches(entry);
    // Comes after CarryFromOtherBranches, which still needs the rows at the other branches.
    lendstockhooks::DeleteAtOtherBranches(m_pServerDoc, key, entry);
    lendparts::ADMMovimentiRizezuduObj* adm = plants.Get();
    if (opened == LoanPlants::Branch::Stored)
        RemoveMovimentiRizezudu(plants, entry, returns, false);
    // Both numbers are read after the old rows are gone and before the new ones are added, so they
    // mark where the new rows begin. If three movements remain and two are added, Reconcile is
    // given 3. Reading them later would hide the new rows from it.
    const int movements = adm->GetMovementNo();
    const int interventions = adm->GetInterventionNo();
    AddMovimentiRizezudu(plants, header, true);
    plants.Reconcile(entry, LoanPlants::NoteSource(header.SaleDocId), movements, interventions,
                     states);
    return plants.Save();
}

// A return moved to another branch gives the goods it closed back to the branch it left.
bool CDVenditaRizezudu::ReopenAtOtherBranches(const DataStr& key, const DataLng& entry) {
    for (const std::string& other : lendstockhooks::OtherBranchesOf(m_pServerDoc, key, entry)) {
        lendtables::TRBranchPlants reader(m_pServerDoc);
        if (reader.FindRecord(DataStr(other)) != TableReader::FOUND) continue;
        // A copy, so customer, branch and key do not depend on the reader's record while the
        // plants are opened and changed.
        const lendtables::TBranchPlants left = *reader.GetRecord();
        // Each branch gets a LoanPlants of its own and is saved before the next one is opened. A
        // branch that does not open as Stored, or does not save, ends the update with false.
        LoanPlants plants(m_pServerDoc);
        if (plants.Open(left.CustomerBranch, left.Customer, left.Branch) !=
            LoanPlants::Branch::Stored)
            return false;
        // The third argument makes the removal reopen the goods by item and serial number; the
        // last one leaves sale marks untouched.
        RemoveMovimentiRizezudu(plants, entry, true, false);
        if (!plants.Save()) return false;
    }
    return true;
}

bool CDVenditaRizezudu::DeleteMovimentoRizezudu() {
    LoanPlants plants(m_pServerDoc);
    if (!plants.IsStarted()) return false;
    const TSaleDoc* old = m_pServerDoc->GetOldHeader();
    // For a stored note the old header counts, since customer, reasons and entry ids may have been
    // edited since the rows were written. The current header is the fallback when there is no old
    // one or its id is empty.
    const TSaleDoc& header = old && !old->SaleDocId.IsEmpty() ? *old : *m_pServerDoc->GetHeader();
    const DataStr& branch = m_pServerDoc->GetShipping()->Branch;
    const DataStr key(header.CustSupp.GetString() + branch.GetString());
    // Another branch's plants under the same key hold nothing of this note.
    if (!plants.IsStoredFor(key, header.CustSupp, branch)) return true;
    if (plants.Open(key, header.CustSupp, branch) != LoanPlants::Branch::Stored) return false;
    const bool returns = IsReturnDocument(header);
    // Read before the removal below, which would change the states; they are used when the note is
    // being edited.
    const lendstockhooks::GoodStates states = plants.GoodStatesOf(header.InvEntryId);
    RemoveMovimentiRizezudu(plants, returns ? header.ReturnInvEntryId : header.InvEntryId, returns,
                            true);
    // RemoveMovimentiRizezudu reaches the sale through the rows of this note's entry. Goods can
    // carry the note's id without such a row, and this second pass clears those. Afterwards no
    // movement is added, so the counters given to Reconcile in edit mode mark an empty range of
    // new rows.
    UndoSale(plants, header.SaleDocId);
    // A note edited to lend nothing takes back the interventions nobody worked on; its deletion
    // takes them all.
    if (m_pServerDoc->GetFormMode() == CUiDocument::EDIT)
        plants.Reconcile(header.InvEntryId, LoanPlants::NoteSource(header.SaleDocId),
                         plants.Get()->GetMovementNo(), plants.Get()->GetInterventionNo(), states);
    else
        plants.RemoveInterventions(header.InvEntryId, LoanPlants::NoteSource(header.SaleDocId));
    if (!plants.Save()) return false;
    // Runs after Save, so that it judges the plants as they are now stored.
    lendstockhooks::DropEmptyPlants(m_pServerDoc, key);
    return true;
}

void CDVenditaRizezudu::AddMovimentiRizezudu(LoanPlants& plants, const TSaleDoc& header,
                                             bool newPosting) {
    const TFreeLoanDefault& p = *m_pParams;
    const DataStr& reason = header.InventoryReason;
    const bool returns = IsReturnDocument(header);
    DataEnum action;
    // The first match wins, so a reason listed under both delivery and return counts as a
    // delivery. A return reason on the note makes the action a return ahead of the inventory and
    // sale tests. With no match nothing is written.
    if (IsLoanReason(p.DeliveryReason, reason))
        action = lendtables::kFreeLoanDelivery;
    else if (IsLoanReason(p.ReturnReason, reason) || returns)
        action = lendtables::kFreeLoanReturn;
    else if (IsLoanReason(p.InventoryReason, reason))
        action = lendtables::kFreeLoanInventory;
    else if (IsLoanReason(p.SellReason, reason))
        action = lendtables::kFreeLoanSale;
    else
        return;
    const DataLng entryId = returns ? header.ReturnInvEntryId : header.InvEntryId;
    erp::TRInventoryEntries entries(m_pServerDoc);
    // Movements refer to an inventory entry, so a note whose entry is not found adds none.
    if (entries.FindRecord(entryId) != TableReader::FOUND) return;
    const erp::TInventoryEntries entry = *entries.GetRecord();

    lendparts::ADMMovimentiRizezuduObj* adm = plants.Get();
    adm->SetAzioneRizezudu(action);
    const lendtables::TBranchPlants* plantsHeader = adm->GetHeader();
    const erp::DBTSaleDocDetail* lines = m_pServerDoc->GetLinesDBT();
    erp::TRInventoryEntriesDetailForLineAndDocId entryLines(m_pServerDoc);
    for (int i = 0; lines && i < lines->GetSize(); ++i) {
        erp::TSaleDocDetail* line = lines->GetDetail(i);
        if (!line || m_pHKLArticoli->FindRecord(&line->Item) != TableReader::FOUND) continue;
        // The link between a note line and its movement is the entry line with the same entry id,
        // document id and line number. A line the entry does not hold gets no movement.
        if (entryLines.FindRecord(entryId, header.SaleDocId, line->Line) != TableReader::FOUND)
            continue;
        const erp::TInventoryEntriesDetail& entryLine = *entryLines.GetRecord();
        TFreeLoanMoviments* movement = adm->AddaLine();
        if (!movement) return;
        // Read after AddaLine, so the number takes the new row into account.
        movement->Line = adm->GetMovementNo();
        movement->FreeLoanAction = adm->AzioneRizezudu;
        movement->CustomerBranch = plantsHeader->CustomerBranch;
        movement->Customer = plantsHeader->Customer;
        movement->Branch = plantsHeader->Branch;
        movement->Item = line->Item;
        movement->Description = line->Description;
        movement->Qty = line->Qty;
        movement->PlantDate = header.DocumentDate;
        // An empty document date gives fiscal year 0; otherwise the calendar year of the date is
        // used, so 15 March 2021 gives 2021.
        movement->FiscalYear = header.DocumentDate.IsEmpty() ? 0 : header.DocumentDate.Year();
        movement->EntryId = entryId;
        movement->InvEntryLine = entryLine.Line;
        movement->IdNumber = line->SerialNo;
        // Marks the sale row with its own note and line. RemoveMovimentiRizezudu follows these two
        // fields to the goods that were sold.
        if (action == DataEnum(lendtables::kFreeLoanSale)) {
            movement->SellId = header.SaleDocId;
            movement->SellLine = line->Line;
        }
        // A note on the entry line takes precedence over the note of the whole entry.
        movement->EntryNotes = entryLine.Notes.IsEmpty() ? entry.Notes : entryLine.Notes;
        if (newPosting && action == DataEnum(lendtables::kFreeLoanDelivery))
            plants.ScheduleInterventions(*movement, LoanPlants::NoteSource(header.SaleDocId),
                                         line->SubId, header.DocumentDate, _TB(kClosedDay), header,
                                         *line);
        // Goods are matched by item and serial number, so a returned line without a serial number
        // is recorded but closes nothing.
        if (returns && !line->SerialNo.IsEmpty())
            ChiudiMovimenti(plants, line->Item, line->SerialNo, true);
    }
}

void CDVenditaRizezudu::ChiudiMovimenti(LoanPlants& plants, const DataStr& item,
                                        const DataStr& idNumber, bool rendered) {
    lendparts::ADMMovimentiRizezuduObj* adm = plants.Get();
    // GetDetail returning null ends the walk. Every row of the good is marked, whichever entry
    // wrote it, so its delivery shows as rendered once the return is posted.
    for (int i = 0; TFreeLoanMoviments* row = adm->GetDetail(i); ++i)
        if (row->Item == item && row->IdNumber == idNumber) row->IsRendered = rendered;
    SqlSession* session = m_pServerDoc->GetUpdatableSqlSession();
    SqlConnection* company = session ? session->GetSqlConnection() : nullptr;
    const DerivedRow columns = DerivedRow::DeclaredFor(TBranchInterventions::GetStaticName());
    for (int i = 0; TBranchInterventions* row = adm->GetInterventiDetail(i); ++i) {
        // Executed and expired interventions are settled and stay as they are. Of three
        // interventions with one executed, a return cancels the other two, and reopening frees
        // those two unless a person had cancelled them.
        if (row->IsExecuted || row->IsExpired || row->Item != item || row->IdNumber != idNumber)
            continue;
        // Reopening gives back what the return took: one a person cancelled stays cancelled.
        if (!rendered && company &&
            columns.ActsOn(*company, columns.KeyOf(*row)).Did(DerivedRow::Act::Cancelled))
            continue;
        row->IsCancelled = rendered;
    }
}

void CDVenditaRizezudu::RemoveMovimentiRizezudu(LoanPlants& plants, const DataLng& entryId,
                                                bool returnEntry, bool undoSales) {
    // Without this guard an empty id would match, and delete, the rows that carry no entry.
    if (entryId.IsEmpty()) return;
    lendparts::ADMMovimentiRizezuduObj* adm = plants.Get();
    DBTSlaveBuffered* rows = adm->GetDBTMovimentiRizezudu();
    for (int i = rows->GetSize() - 1; i >= 0; --i) {
        TFreeLoanMoviments* row = adm->GetDetail(i);
        if (!row || row->EntryId != entryId) continue;
        // Must come before DeleteRecord, because item and serial number are passed as references
        // into the row.
        if (returnEntry && !row->IdNumber.IsEmpty())
            ChiudiMovimenti(plants, row->Item, row->IdNumber, false);
        const bool sale = row->FreeLoanAction == DataEnum(lendtables::kFreeLoanSale);
        // Copied out for the same reason: both values are used after the row has been deleted. For
        // rows other than sales they stay empty, which skips the undo.
        const DataLng sellId = sale ? row->SellId : DataLng();
        const DataInt sellLine = sale ? row->SellLine : DataInt();
        rows->DeleteRecord(i);
        // UpdateMovimentoRizezudu passes false here, since it writes the sale again and the goods
        // must keep their marks; a deletion passes true.
        if (undoSales && !sellId.IsEmpty() && !sellLine.IsEmpty())
            DeleteVenduto(plants, sellId, sellLine);
    }
    // After the loop, because removing the marked rows inside it would shift the indexes it is
    // walking.
    DeleteUndoneReturns(adm);
}

// A sale of lent goods marks them with its note, whether the note posted its goods or not: the
// note's deletion takes back every mark.
void CDVenditaRizezudu::UndoSale(LoanPlants& plants, const DataLng& sellId) {
    if (sellId.IsEmpty()) return;
    lendparts::ADMMovimentiRizezuduObj* adm = plants.Get();
    std::set<int> lines;
    for (int i = 0; const TFreeLoanMoviments* row = adm->GetDetail(i); ++i)
        if (row->SellId == sellId) lines.insert(row->SellLine);
    for (const int line : lines) DeleteVenduto(plants, sellId, DataInt(line));
    DeleteUndoneReturns(adm);
}

// The goods the sale sold come back to the branch; the return entry the sale wrote for them
// goes.
void CDVenditaRizezudu::DeleteVenduto(LoanPlants& plants, const DataLng& sellId,
                                      const DataInt& sellLine) {
    lendparts::ADMMovimentiRizezuduObj* adm = plants.Get();
    for (int i = adm->GetDBTMovimentiRizezudu()->GetSize() - 1; i >= 0; --i) {
        TFreeLoanMoviments* row = adm->GetDetail(i);
        if (!row || row->SellId != sellId || row->SellLine != sellLine) continue;
        const DataEnum action = row->FreeLoanAction;
        if (action == DataEnum(lendtables::kFreeLoanDelivery) ||
            action == DataEnum(lendtables::kFreeLoanInventory)) {
            // The delivery or inventory row itself stays; clearing the mark and the sale fields
            // puts the good back as lent to the branch.
            row->IsRendered = false;
            row->SellId.Clear();
            row->SellLine.Clear();
            row->SellNotes.Clear();
            continue;
        }
        // What is left are the return rows written for the sale; rows with another action, such as
        // the sale row itself, are passed over.
        if (action != DataEnum(lendtables::kFreeLoanReturn)) continue;
        erp::TRInventoryEntries reader(m_pServerDoc);
        // The inventory entry is deleted through its own document, run in the background, and just
        // when the entry still exists. Its id has to be set before ADMFetchDocument, and the
        // deletion depends on that fetch succeeding. The document is closed in both cases.
        if (reader.FindRecord(row->EntryId) == TableReader::FOUND) {
            auto* entries = dynamic_cast<erp::ADMTransactionsInventoryObj*>(
                AfxGetTbCmdManager()->RunADMDocument(
                    erp::ADMTransactionsInventoryObj::admADMTransactionsInventoryObj, "BackGround",
                    "ERP.Inventory.Documents.InventoryEntries", m_pServerDoc));
            if (entries) {
                entries->GetHeader()->EntryId = row->EntryId;
                entries->GetReasonRecord()->Reason = m_pParams->ReturnReason;
                if (entries->ADMFetchDocument()) entries->ADMDeleteDocument();
                AfxGetTbCmdManager()->CloseADMDocument(entries);
            }
        }
        // Marked, not deleted: RemoveMovimentiRizezudu calls this from inside a loop over the same
        // rows. Both callers end with DeleteUndoneReturns, which removes them.
        row->l_IsDelete = true;
    }
}

}  // namespace lendsaleshooks
