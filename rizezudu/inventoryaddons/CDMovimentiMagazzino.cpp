/*
 * Hooks into the inventory entry document and keeps the goods lent to a customer's branch in step
 * with the entry. Attaching adds the branch row to the entry and, when a user is present, loads
 * the lookups and the loan parameters. Saving or deleting then decides whether the entry concerns
 * lent goods and runs the post, update or delete step inside a transaction. Those steps work
 * through LoanPlants, which has to be opened on the branch key before movements are added and
 * saved at the end.
 */
#include "rizezudu/inventoryaddons/CDMovimentiMagazzino.h"

#include "erp/core/HKLCustSuppBranches.h"
#include "erp/core/HostEnums.h"
#include "erp/inventory/DBTInventoryEntriesDetail.h"
#include "erp/inventory/DInventoryEntries.h"
#include "erp/inventory/InventoryEntriesIds.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "rizezudu/components/ADMMovimentiRizezuduObj.h"
#include "rizezudu/dbl/FreeLoanAction.h"
#include "rizezudu/dbl/HKLArticoliRizezudu.h"
#include "rizezudu/dbl/TBranchPlants.h"
#include "rizezudu/dbl/TFreeLoanDefault.h"
#include "rizezudu/dbl/TFreeLoanMovBranch.h"
#include "rizezudu/dbl/TFreeLoanMoviments.h"
#include "rizezudu/dbl/TRFreeLoanDefault.h"
#include "rizezudu/inventoryaddons/CMovimentiMagazzinoTabDlg.h"
#include "rizezudu/inventoryaddons/DBTFreeLoanMovBranch.h"
#include "rizezudu/inventoryaddons/LendStockHooksIds.h"
#include "rizezudu/inventoryaddons/LoanPlants.h"
#include "rizezudu/inventoryaddons/LoanTransaction.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CCommandMap.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CDiagnostic.h"
#include "tbges/TableReader.h"

namespace lendstockhooks {

using erp::DInventoryEntries;
using lendtables::TFreeLoanDefault;
using lendtables::TFreeLoanMoviments;

// Lets the framework create the object from its runtime class, which is why the constructor takes
// no arguments and the real setup waits for OnAttachData.
IMPLEMENT_DYNCREATE(CDMovimentiMagazzino, CClientDoc)

namespace {

// Handed to ScheduleInterventions with each delivery line; it is translated there, at the point of
// use.
constexpr const char* kClosedDay = "Intervento posticipato causa giorno di chiusura della sede.";

}  // namespace

CDMovimentiMagazzino::CDMovimentiMagazzino() {
    SetMsgRoutingMode(ROUTE_BEFORE_DOCUMENT);
    BeginMessageMap().Control(EN_VALUE_CHANGED, erp::IDC_INVENTORY_CUSTSUPP,
                              [this] { OnCodeCustSuppChanged(); });
}

CDMovimentiMagazzino::~CDMovimentiMagazzino() = default;

// Null until the slave is attached and after a failed attach, so callers test the row and fall
// back to an empty branch.
lendtables::TFreeLoanMovBranch* CDMovimentiMagazzino::GetFreeLoanMovBranch() const {
    return m_pDBTMovBranch ? m_pDBTMovBranch->GetFreeLoanMovBranch() : nullptr;
}

bool CDMovimentiMagazzino::OnAttachData() {
    if (GetMasterDocument())
        TB_ASSERT(GetMasterDocument()->IsKindOf((DInventoryEntries::GetThisClass())),
                  "CDMovimentiMagazzino::OnAttachData");
    m_pServerDoc = dynamic_cast<DInventoryEntries*>(GetMasterDocument());
    if (!TB_ASSERT(m_pServerDoc, "m_pMasterDoc")) return true;

    // The branch row is attached in unattended mode too; only the lookups and parameters further
    // down are left out there.
    m_pDBTMovBranch =
        new DBTFreeLoanMovBranch(RUNTIME_CLASS(lendtables::TFreeLoanMovBranch), m_pServerDoc);
    if (!AttachDBTSlave(m_pDBTMovBranch)) {
        // Reset so that GetFreeLoanMovBranch answers null instead of reaching into a slave that
        // was not attached.
        m_pDBTMovBranch = nullptr;
        return false;
    }
    // From here on m_pParams and both lookups stay null without a user. IsRizezudu then answers
    // false, and the save and delete hooks return before they need them.
    if (m_pServerDoc->IsInUnattendedMode()) return true;

    m_pHKLBranches = new erp::HKLCustSuppBranches;
    AttachHotLink(m_pHKLBranches);
    m_pHKLBranches->EnableAddOnFly(false);
    m_pHKLArticoli = new lendtables::HKLArticoliRizezudu;
    AttachHotLink(m_pHKLArticoli);

    m_pParams = std::make_unique<TFreeLoanDefault>();
    lendtables::TRFreeLoanDefault reader(m_pServerDoc);
    // The record is copied because the reader is local to this method. If no parameters are
    // stored, m_pParams still points to a default record, so later code can dereference it.
    if (reader.FindRecord() == TableReader::FOUND) *m_pParams = *reader.GetRecord();
    return true;
}

// Loading an entry does not go through the value-changed handler, so the branch lookup is brought
// in line with the customer here.
bool CDMovimentiMagazzino::OnPrepareAuxData() {
    if (m_pServerDoc && !m_pServerDoc->IsInUnattendedMode()) FollowCustomer();
    return true;
}

void CDMovimentiMagazzino::OnCodeCustSuppChanged() {
    FollowCustomer();
    if (m_pServerDoc) m_pServerDoc->UpdateDataView();
}

// The branches offered, and the name shown, are those of the entry's customer.
void CDMovimentiMagazzino::FollowCustomer() {
    const erp::TInventoryEntries* entry = m_pServerDoc ? m_pServerDoc->GetHeader() : nullptr;
    lendtables::TFreeLoanMovBranch* row = GetFreeLoanMovBranch();
    if (!m_pHKLBranches || !entry || !row) return;
    // The customer has to be set before the search: the same branch code, such as 01, can exist
    // under several customers.
    m_pHKLBranches->SetCustSupp(DataEnum(erp::enums::CustSuppCustomer), entry->CustSupp);
    m_pHKLBranches->FindRecord(&row->MovimenBranch);
}

void CDMovimentiMagazzino::Customize() {
    AddTabDialog(IDD_SEDI_MAGAZZINO, RUNTIME_CLASS(CMovimentiMagazzinoTabDlg),
                 "CInventoryEntriesTabManager", -1, IDD_SEDI_MAGAZZINO_POSITION);
}

// Two conditions have to hold: the entry's reason is one of the four loan reasons, and at least
// one line's item is a free-loan item. A delivery reason on ordinary goods alone is therefore no
// loan entry.
bool CDMovimentiMagazzino::IsRizezudu() const {
    const erp::TInventoryEntries* entry = m_pServerDoc ? m_pServerDoc->GetHeader() : nullptr;
    if (!entry || !m_pParams || !m_pHKLArticoli) return false;
    const TFreeLoanDefault& p = *m_pParams;
    const DataStr& reason = entry->Reason;
    if (!IsLoanReason(p.DeliveryReason, reason) && !IsLoanReason(p.ReturnReason, reason) &&
        !IsLoanReason(p.InventoryReason, reason) && !IsLoanReason(p.SellReason, reason))
        return false;
    const erp::DBTInventoryEntriesDetail* lines = m_pServerDoc->GetLinesDBT();
    for (int i = 0; lines && i < lines->GetSize(); ++i) {
        erp::TInventoryEntriesDetail* line = lines->GetLine(i);
        if (line && m_pHKLArticoli->FindRecord(&line->Item) == TableReader::FOUND) return true;
    }
    return false;
}

// Customer and branch are joined without a separator: C001 and 02 give C00102, but so would C0010
// and 2. This is why Open and IsStoredFor are given the customer and the branch besides the key.
DataStr CDMovimentiMagazzino::BranchKey() const {
    const lendtables::TFreeLoanMovBranch* row = GetFreeLoanMovBranch();
    const DataStr branch = row ? row->MovimenBranch : DataStr();
    return DataStr(m_pServerDoc->GetHeader()->CustSupp.GetString() + branch.GetString());
}

// Takes the step as a member pointer so that post, update and delete share one transaction
// wrapper; the step reports failure by returning false.
bool CDMovimentiMagazzino::InTransaction(bool (CDMovimentiMagazzino::*work)(),
                                         const char* failure) {
    return InLoanTransaction(
        m_pServerDoc, [this, work] { return (this->*work)(); }, _TB(failure));
}

// A posting that cannot be written refuses the entry's save: the entry never stands without
// the goods it moved.
bool CDMovimentiMagazzino::OnOkTransaction() {
    if (!m_pServerDoc) return true;
    // Done before the unattended check, so a new entry saved without a user gets this cleanup as
    // well.
    if (m_pServerDoc->GetFormMode() == CUiDocument::NEW)
        ForgetGoneEntry(m_pServerDoc, m_pServerDoc->GetHeader()->EntryId);
    if (m_pServerDoc->IsInUnattendedMode()) return true;
    const bool loan = IsRizezudu();
    if (m_pServerDoc->GetFormMode() == CUiDocument::NEW)
        return !loan || InTransaction(&CDMovimentiMagazzino::PostMovimentoRizezudu, kMsgNotPosted);
    // An entry that no longer moves lent goods takes back what it posted, as one entered so.
    if (!loan && !EntryHoldsLoanRows(m_pServerDoc, m_pServerDoc->GetHeader()->EntryId)) return true;
    return InTransaction(&CDMovimentiMagazzino::UpdateMovimentoRizezudu, kMsgNotUpdated);
}

// The stored rows are asked for too, because the entry may have posted goods under a reason or
// item that no longer counts as a loan.
bool CDMovimentiMagazzino::OnOkDelete() {
    if (!m_pServerDoc || m_pServerDoc->IsInUnattendedMode()) return true;
    if (!IsRizezudu() && !EntryHoldsLoanRows(m_pServerDoc, m_pServerDoc->GetHeader()->EntryId))
        return true;
    return InTransaction(&CDMovimentiMagazzino::DeleteMovimentoRizezudu, kMsgNotDeleted);
}

bool CDMovimentiMagazzino::PostMovimentoRizezudu() {
    LoanPlants plants(m_pServerDoc);
    const erp::TInventoryEntries* entry = m_pServerDoc->GetHeader();
    const lendtables::TFreeLoanMovBranch* row = GetFreeLoanMovBranch();
    const LoanPlants::Branch opened =
        plants.Open(BranchKey(), entry->CustSupp, row ? row->MovimenBranch : DataStr());
    // Nothing is added without an opened branch; false here makes the transaction step fail.
    if (opened == LoanPlants::Branch::NotOpened) return false;
    AddMovimentiRizezudu(plants, true);
    return plants.Save();
}

// Written again as the first posting writes it, reconciled with what is stored: a good keeps
// what happened to it since (sold, an intervention executed).
bool CDMovimentiMagazzino::UpdateMovimentoRizezudu() {
    LoanPlants plants(m_pServerDoc);
    if (!plants.IsStarted()) return false;
    const erp::TInventoryEntries* entry = m_pServerDoc->GetHeader();
    const lendtables::TFreeLoanMovBranch* row = GetFreeLoanMovBranch();
    const DataStr key = BranchKey();
    // Read before the old movements are removed below, since afterwards there would be no state
    // left to carry over to the rewritten goods.
    const GoodStates states = plants.GoodStatesOf(entry->EntryId);
    // Nothing lent now and nothing stored at the branch: only what stands elsewhere goes.
    if (!IsRizezudu() && !plants.IsStored(key)) {
        DeleteAtOtherBranches(m_pServerDoc, key, entry->EntryId);
        return true;
    }
    const LoanPlants::Branch opened =
        plants.Open(key, entry->CustSupp, row ? row->MovimenBranch : DataStr());
    if (opened == LoanPlants::Branch::NotOpened) return false;
    // Moved to another branch or customer: what a person did on the interventions follows the
    // goods here; what the program gave there is given here afresh.
    plants.CarryFromOtherBranches(entry->EntryId);
    // Has to follow the carry-over: the rows deleted here are the ones it reads from.
    DeleteAtOtherBranches(m_pServerDoc, key, entry->EntryId);
    if (opened == LoanPlants::Branch::Stored) plants.RemoveMovements(entry->EntryId);
    // Both numbers are taken after the removal and before the new rows are added, so Reconcile can
    // tell where this posting's rows begin.
    const int movements = plants.Get()->GetMovementNo();
    const int interventions = plants.Get()->GetInterventionNo();
    // For an entry that no longer lends anything this adds no rows, and the reconciling and saving
    // that follow complete the withdrawal.
    AddMovimentiRizezudu(plants, true);
    plants.Reconcile(entry->EntryId, LoanPlants::EntrySource(entry->EntryId), movements,
                     interventions, states);
    if (!plants.Save()) return false;
    // Comes after the save, because withdrawing the entry's rows may have left the branch with
    // nothing.
    DropEmptyPlants(m_pServerDoc, key);
    return true;
}

bool CDMovimentiMagazzino::DeleteMovimentoRizezudu() {
    LoanPlants plants(m_pServerDoc);
    if (!plants.IsStarted()) return false;
    const DataStr key = BranchKey();
    const erp::TInventoryEntries* entry = m_pServerDoc->GetHeader();
    const lendtables::TFreeLoanMovBranch* row = GetFreeLoanMovBranch();
    // An entry without a branch row is handled as one with an empty branch, the same way BranchKey
    // builds its key.
    const DataStr branch = row ? row->MovimenBranch : DataStr();
    // Whatever still names the entry elsewhere (a branch it moved goods for before) goes too.
    DeleteAtOtherBranches(m_pServerDoc, key, entry->EntryId);
    // Another branch's plants under the same key hold nothing of this entry.
    if (!plants.IsStoredFor(key, entry->CustSupp, branch)) return true;
    // The plants were just found to be stored, so any other answer, a freshly opened branch
    // included, is a failure.
    if (plants.Open(key, entry->CustSupp, branch) != LoanPlants::Branch::Stored) return false;
    plants.RemoveMovements(entry->EntryId);
    // The interventions go with the movements; the source built from the entry id picks out those
    // that this entry gave.
    plants.RemoveInterventions(entry->EntryId, LoanPlants::EntrySource(entry->EntryId));
    if (!plants.Save()) return false;
    DropEmptyPlants(m_pServerDoc, key);
    return true;
}

// Writes one movement for each entry line whose item is a free-loan item and skips the others. The
// plants must already be open, as the customer and branch are copied from their header.
void CDMovimentiMagazzino::AddMovimentiRizezudu(LoanPlants& plants, bool newPosting) {
    const erp::TInventoryEntries* entry = m_pServerDoc->GetHeader();
    const TFreeLoanDefault& p = *m_pParams;
    const DataStr& reason = entry->Reason;
    DataEnum action;
    // The first match wins: a reason set up for both delivery and sale is posted as a delivery. A
    // reason that matches none adds nothing, which happens when an edited entry has stopped being
    // a loan.
    if (IsLoanReason(p.DeliveryReason, reason))
        action = lendtables::kFreeLoanDelivery;
    else if (IsLoanReason(p.ReturnReason, reason))
        action = lendtables::kFreeLoanReturn;
    else if (IsLoanReason(p.InventoryReason, reason))
        action = lendtables::kFreeLoanInventory;
    else if (IsLoanReason(p.SellReason, reason))
        action = lendtables::kFreeLoanSale;
    else
        return;
    lendparts::ADMMovimentiRizezuduObj* adm = plants.Get();
    adm->SetAzioneRizezudu(action);
    const lendtables::TBranchPlants* header = adm->GetHeader();
    const erp::DBTInventoryEntriesDetail* lines = m_pServerDoc->GetLinesDBT();
    for (int i = 0; lines && i < lines->GetSize(); ++i) {
        const erp::TInventoryEntriesDetail* line = lines->GetLine(i);
        if (!line ||
            m_pHKLArticoli->FindRecord(const_cast<DataStr*>(&line->Item)) != TableReader::FOUND)
            continue;
        TFreeLoanMoviments* movement = adm->AddaLine();
        if (!movement) return;
        // Read after AddaLine, so it is the number reached with the new line counted.
        movement->Line = adm->GetMovementNo();
        movement->FreeLoanAction = adm->AzioneRizezudu;
        movement->CustomerBranch = header->CustomerBranch;
        movement->Customer = header->Customer;
        movement->Branch = header->Branch;
        movement->Item = line->Item;
        // Taken from the loan item that the lookup has just found for this line, not from the
        // entry line, so no other search may come between.
        movement->Description = m_pHKLArticoli->GetRecord()->Description;
        movement->Qty = line->Qty;
        movement->PlantDate = entry->PostingDate;
        // An empty date has no year to take, so 0 is stored.
        movement->FiscalYear = entry->PostingDate.IsEmpty() ? 0 : entry->PostingDate.Year();
        // Entry id and line tie the movement to its origin; removal and reconciling find the rows
        // again by the entry id.
        movement->EntryId = entry->EntryId;
        movement->InvEntryLine = line->Line;
        // The line's own note comes first, and the entry's note fills in only when the line has
        // none.
        movement->EntryNotes = line->Notes.IsEmpty() ? entry->Notes : line->Notes;
        // Only a delivery brings interventions with it. Both callers pass true, so an updated
        // delivery is scheduled again from the posting date, and Reconcile then settles the result
        // with what was stored.
        if (newPosting && action == DataEnum(lendtables::kFreeLoanDelivery))
            plants.ScheduleInterventions(*movement, LoanPlants::EntrySource(entry->EntryId),
                                         plants.GoodNoOf(*movement), entry->PostingDate,
                                         _TB(kClosedDay), *entry, *line);
    }
}

}  // namespace lendstockhooks
