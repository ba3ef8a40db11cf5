/*
 * Runs the inventory-entry document, both on screen and for code that drives it through the ADM
 * interface. The header, its lines and a reason reader are set up on attach; the Do methods then
 * bring the entry up to date after a change of reason, item or quantity. A copy of the current
 * reason is kept in m_ReasonRecord, which callers can also fill to say which reason they expect.
 * Before a save the header is completed and checked against the stored reason, and the side whose
 * prices value the lines is chosen.
 */
#include "erp/inventory/DInventoryEntries.h"

#include <cmath>

#include "erp/core/CDHostFind.h"
#include "erp/inventory/HKLInventoryReasons.h"
#include "erp/inventory/TRInventoryReasons.h"
#include "erp/items/TItem.h"
#include "erp/items/TRItems.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CDiagnostic.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNCREATE(DInventoryEntries, CAbstractFormDoc)

namespace {

// Half away from zero, to the cent.
double RoundMoney(double value) {
    return std::round(value * 100.0) / 100.0;
}

// An action outside these three does not make OnBeforeOkTransaction ask for a storage.
bool IsMoving(const DataEnum& action) {
    const DWORD value = action.GetValue();
    return value == enums::InventoryActionIncrease || value == enums::InventoryActionDecrease ||
           value == enums::InventoryActionReset;
}

// Whether a phase whose specificator type is `type` keeps its quantities for the entry's own
// customer or supplier: a customer specificator on a customer's entry, a supplier one on a
// supplier's.
bool IsOwnSpecificator(const DataEnum& type, const TInventoryEntries& entry) {
    const DWORD custSupp = entry.CustSuppType.GetValue();
    switch (type.GetValue()) {
        case enums::SpecificatorCustomer:
            return custSupp == enums::InventoryCustSuppCustomer;
        case enums::SpecificatorSupplier:
            return custSupp == enums::InventoryCustSuppSupplier;
        default:
            return false;
    }
}

// Fills a blank specificator only, and only for a phase that has a storage on an entry that has a
// customer or supplier. A customer type on a supplier's entry leaves it blank.
void TakeOwnSpecificator(TInventoryEntries& entry, const DataStr& storage, const DataEnum& type,
                         DataStr& specificator) {
    if (storage.IsEmpty() || !specificator.IsEmpty() || entry.CustSupp.IsEmpty()) return;
    if (IsOwnSpecificator(type, entry)) specificator = entry.CustSupp;
}

}  // namespace

DInventoryEntries::DInventoryEntries() {
    SetFormTitle("Inventory Entries");
}

DInventoryEntries::~DInventoryEntries() = default;

bool DInventoryEntries::OnAttachData() {
    // Created first, since the reason methods use the reader without checking it for null.
    m_pReasons = std::make_unique<TRInventoryReasons>(this);
    Attach(new DBTInventoryEntries(this));
    // The lines hang from the master, which has to be attached before GetMaster can return it.
    GetMaster()->Attach(new DBTInventoryEntriesDetail(this));
    m_pReasonLink = dynamic_cast<HKLInventoryReasons*>(AttachHotLink(new HKLInventoryReasons));
    CDHostFind::AttachTo(*this, {"DocNo", "CustSupp", "Notes"});
    return true;
}

DBTInventoryEntries* DInventoryEntries::GetEntriesDBT() const {
    return dynamic_cast<DBTInventoryEntries*>(GetMaster());
}

TInventoryEntries* DInventoryEntries::GetHeader() const {
    DBTInventoryEntries* entries = GetEntriesDBT();
    return entries ? entries->GetEntries() : nullptr;
}

DBTInventoryEntriesDetail* DInventoryEntries::GetLinesDBT() const {
    return dynamic_cast<DBTInventoryEntriesDetail*>(
        GetDBTObject(RUNTIME_CLASS(DBTInventoryEntriesDetail)));
}

void DInventoryEntries::RevalueLine(TInventoryEntriesDetail* line, const DataMon& unitValue) {
    if (!line) return;
    line->UnitValue = unitValue;
    line->NetPrice.Clear();
    line->LineAmount.Clear();
    line->DiscountAmount.Clear();
    CalculateLine(line, true);
}

// Quantity 3 at 10.00 with discounts of 10 and 5 percent: net price 10 * 0.9 * 0.95 = 8.55, line
// amount 25.65, discount amount 30.00 - 25.65 = 4.35. The net price itself is not rounded.
void DInventoryEntries::CalculateLine(TInventoryEntriesDetail* line, bool updateView) {
    if (!line) return;
    const double unitValue = line->UnitValue.GetValue();
    const double netPrice = unitValue * (1.0 - line->Discount1.GetValue() / 100.0) *
                            (1.0 - line->Discount2.GetValue() / 100.0);
    const double quantity = line->Qty.GetValue();
    const double amount = RoundMoney(quantity * netPrice);
    line->NetPrice = netPrice;
    line->LineAmount = amount;
    // The gross amount is rounded before the subtraction, so that line amount and discount amount
    // add up to it to the cent.
    line->DiscountAmount = RoundMoney(RoundMoney(quantity * unitValue) - amount);
    if (updateView) UpdateDataView();
}

TInventoryEntriesDetail* DInventoryEntries::AddLine() {
    DBTInventoryEntriesDetail* lines = GetLinesDBT();
    return lines ? dynamic_cast<TInventoryEntriesDetail*>(lines->AddRecord()) : nullptr;
}

// Hands out the document's own record, not a copy: a reason code written into it is what
// DoReasonChanged falls back on and what IsOfTheReasonAsked compares.
TInventoryReasons* DInventoryEntries::GetReasonRecord() const {
    return &m_ReasonRecord;
}

int DInventoryEntries::GetNextLineNo() const {
    const DBTInventoryEntriesDetail* lines = GetLinesDBT();
    return lines ? lines->NextLineNo() : 1;
}

// Returns false without a header or when the reason is not found. A nonzero `presets` also copies
// the reason's storages and specificators to the entry; with 0 only the reason record is
// refreshed.
bool DInventoryEntries::DoReasonChanged(int presets) {
    TInventoryEntries* entry = GetHeader();
    if (!entry) return false;
    // The header's reason; an entry without one takes the reason record's.
    if (entry->Reason.IsEmpty()) entry->Reason = m_ReasonRecord.Reason;
    const DataStr code = entry->Reason;
    if (m_pReasons->FindRecord(code) != TableReader::FOUND) {
        // The former reason's data is dropped but the code is kept, so the record still names the
        // reason that was asked for.
        m_ReasonRecord.Init();
        m_ReasonRecord.Reason = code;
        return false;
    }
    m_ReasonRecord = *m_pReasons->GetRecord();
    if (!presets) return true;
    const TInventoryReasons& reason = m_ReasonRecord;
    // The presets replace what the entry held, including with blanks where the reason presets
    // nothing.
    entry->Storage = reason.Storage;
    entry->StoragePhase1 = reason.StoragePhase1;
    entry->StoragePhase2 = reason.StoragePhase2;
    entry->SpecificatorTypePhase1 = reason.SpecificatorTypePhase1;
    entry->SpecificatorPhase1 = reason.SpecificatorPhase1;
    entry->SpecificatorTypePhase2 = reason.SpecificatorTypePhase2;
    entry->SpecificatorPhase2 = reason.SpecificatorPhase2;
    return true;
}

bool DInventoryEntries::DoItemChanged(const TItem* item, TInventoryEntriesDetail* line, bool) {
    if (!line) return false;
    // Declared outside the branch because `item` may point into this reader's record until the
    // unit of measure has been copied.
    TRItems items(this);
    // The caller's item is used only if its code is the line's; otherwise the item is read by the
    // line's code, and a failed read leaves the line as it was.
    if (!item || !(item->Item == line->Item)) {
        if (items.FindRecord(line->Item) != TableReader::FOUND) return false;
        item = items.GetRecord();
    }
    line->UoM = item->BaseUoM;
    CalculateLine(line, false);
    return true;
}

bool DInventoryEntries::DoQuantityChanged(TInventoryEntriesDetail* line, int) {
    if (!line) return false;
    CalculateLine(line, false);
    return true;
}

bool DInventoryEntries::OnPrepareAuxData() {
    TInventoryEntries* entry = GetHeader();
    if (!entry) return true;
    // Only a new entry gets defaults, and only in fields still unset. The posting date comes
    // before the document date, which is copied from it.
    if (GetFormMode() == NEW) {
        if (entry->EntryId == 0) entry->EntryId = GetEntriesDBT()->NextEntryId();
        if (entry->PostingDate.IsEmpty()) entry->PostingDate = AfxGetApplicationDate();
        if (entry->DocumentDate.IsEmpty()) entry->DocumentDate = entry->PostingDate;
    }
    if (m_pReasons->FindRecord(entry->Reason) == TableReader::FOUND)
        m_ReasonRecord = *m_pReasons->GetRecord();
    else
        m_ReasonRecord.Init();
    return true;
}

// Returns false in every case, so a check can report its error and fail in one statement.
bool DInventoryEntries::Refuse(const std::string& text) {
    GetMessages()->Add(text, CMessages::MSG_ERROR);
    return false;
}

// Runs before the lines are stored, so a refusal here comes ahead of the stock postings in
// StoreData.
bool DInventoryEntries::OnBeforeOkTransaction() {
    TInventoryEntries* entry = GetHeader();
    if (entry->PostingDate.IsEmpty()) return Refuse("The inventory entry has no posting date");
    if (entry->DocumentDate.IsEmpty()) entry->DocumentDate = entry->PostingDate;
    if (entry->Reason.IsEmpty()) return Refuse("The inventory entry has no reason");
    if (m_pReasons->FindRecord(entry->Reason) != TableReader::FOUND)
        return Refuse("Inventory reason " + entry->Reason.GetString() + ": not found");
    const TInventoryReasons* reason = m_pReasons->GetRecord();
    // Either moving action is enough to require the storage: a reason that only decreases the
    // issued quantity of phase 1 still needs one for phase 1. The initial actions are not
    // consulted.
    const bool phase1 = IsMoving(reason->GetAction(TInventoryReasons::PHASE1_RECEIVED)) ||
                        IsMoving(reason->GetAction(TInventoryReasons::PHASE1_ISSUED));
    const bool phase2 = IsMoving(reason->GetAction(TInventoryReasons::PHASE2_RECEIVED)) ||
                        IsMoving(reason->GetAction(TInventoryReasons::PHASE2_ISSUED));
    if (phase1 && entry->StoragePhase1.IsEmpty())
        return Refuse("Inventory reason " + entry->Reason.GetString() +
                      " moves the quantities of phase 1: the entry has no storage for it");
    if (phase2 && entry->StoragePhase2.IsEmpty())
        return Refuse("Inventory reason " + entry->Reason.GetString() +
                      " moves the quantities of phase 2: the entry has no storage for it");
    // A phase the reason presets no specificator for keeps the quantities of the entry's own
    // customer or supplier, so that what a customer holds moves with his documents.
    TakeOwnSpecificator(*entry, entry->StoragePhase1, entry->SpecificatorTypePhase1,
                        entry->SpecificatorPhase1);
    TakeOwnSpecificator(*entry, entry->StoragePhase2, entry->SpecificatorTypePhase2,
                        entry->SpecificatorPhase2);
    // Any type other than supplier counts as sales, and kKeepLineValues is left alone, so a
    // posting that priced its own lines must set it before saving.
    if (m_nEntryState != kKeepLineValues)
        m_nEntryState = entry->CustSuppType == enums::InventoryCustSuppSupplier ? kPurchaseValuation
                                                                                : kSalesValuation;
    return true;
}

// Compares with the entry as stored, read afresh by the header's id into a record of its own, so
// the header in memory is not touched. Passes when no reason was asked for or no such entry is
// stored.
bool DInventoryEntries::IsOfTheReasonAsked() {
    if (m_ReasonRecord.Reason.IsEmpty() || !GetHeader()) return true;
    TInventoryEntries stored;
    SqlTable table(&stored, GetReadOnlySqlSession());
    table.Open();
    table.SelectAll();
    table.AddFilterParam(stored.EntryId, "P1");
    table.SetParamValue("P1", GetHeader()->EntryId);
    table.Query();
    if (table.IsEOF() || stored.Reason == m_ReasonRecord.Reason) return true;
    return Refuse(cwsprintf("Inventory entry %d has the reason %s, not %s",
                            int(GetHeader()->EntryId), stored.Reason.GetString().c_str(),
                            m_ReasonRecord.Reason.GetString().c_str()));
}

// The check comes before the base class opens the entry, so an entry with another reason is not
// taken into edit.
bool DInventoryEntries::ADMEditDocument() {
    if (!IsOfTheReasonAsked()) return Done(false);
    return ADMTransactionsInventoryObj::ADMEditDocument();
}

bool DInventoryEntries::ADMFetchDocument() {
    if (!IsOfTheReasonAsked()) return Done(false);
    return ADMTransactionsInventoryObj::ADMFetchDocument();
}

}  // namespace erp
