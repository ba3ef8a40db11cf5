/*
 * Runs the parameters form over its single row. Attaching creates the master and the lookups;
 * preparing data sets the defaults of a new row and resolves the stored codes. The option rules
 * force dependent values and lock their controls: a new row gets them while its data is prepared,
 * an existing one through the master's hook on entering edit mode, and single handlers apply them
 * as options change. Saving also passes the packs flag to the other application's table, if there
 * is one.
 */
#include "qvserver/documents/DCalicoreDefault.h"

#include <initializer_list>

#include "erp/core/CHostMasterFrame.h"
#include "erp/core/HKLStorages.h"
#include "erp/inventory/HKLInventoryReasons.h"
#include "erp/items/HKLItemsByGoodType.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CChooseDirDlg.h"
#include "tbgenlib/WinDefs.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlException.h"
#include "tboledb/SqlSession.h"

namespace hubforms {

using hubtables::TCalicoreDefault;

IMPLEMENT_DYNCREATE(DCalicoreDefault, CAbstractFormDoc)

namespace {

// Passing false lifts the lock again, so a rule must name its columns in both states and not only
// when it forces them.
void Lock(std::initializer_list<DataObj*> columns, bool lock) {
    for (DataObj* column : columns) column->SetAlwaysReadOnly(lock);
}

// Builds a lookup that accepts only existing records and offers no creation on the fly, then
// attaches it to the document. The returned pointer is kept to find the record later.
template <class Lookup>
Lookup* NewLookup(CAbstractFormDoc* document) {
    auto* lookup = new Lookup;
    lookup->EnableAddOnFly(false);
    lookup->MustExistData(true);
    document->AttachHotLink(lookup, "");
    return lookup;
}
}  // namespace

DBTCalicoreDefault* DCalicoreDefault::GetCalicoreDefaultDBT() const {
    return dynamic_cast<DBTCalicoreDefault*>(GetMaster());
}

TCalicoreDefault* DCalicoreDefault::GetCalicoreDefault() const {
    const DBTCalicoreDefault* master = GetCalicoreDefaultDBT();
    return master ? master->GetCalicoreDefault() : nullptr;
}

bool DCalicoreDefault::OnAttachData() {
    SetFormTitle(_TB("Paramentri Vuoti Vendite"));
    auto* master = new DBTCalicoreDefault(this);
    m_pDeliveryReason = NewLookup<erp::HKLInventoryReasons>(this);
    m_pReturnReason = NewLookup<erp::HKLInventoryReasons>(this);
    m_pReturnOnSaleReason = NewLookup<erp::HKLInventoryReasons>(this);
    m_pOneWayReason = NewLookup<erp::HKLInventoryReasons>(this);
    m_pInventoryReason = NewLookup<erp::HKLInventoryReasons>(this);
    m_pEmptyStorage = NewLookup<erp::HKLStorages>(this);
    m_pDepositItem = NewLookup<erp::HKLItemsByGoodType>(this);
    m_pReturnEmpty = NewLookup<erp::HKLItemsByGoodType>(this);
    // The two item lookups share one class and differ only in the good type set here: 1 for the
    // deposit item, 0 for the returned empty.
    m_pDepositItem->SetGoodType(1);
    m_pReturnEmpty->SetGoodType(0);
    SetOnlyOneRecord(true);
    Attach(master);
    return GetMaster() != nullptr;
}

bool DCalicoreDefault::OnInitDocument() {
    for (const UINT id : erp::ids::ParametersTrimmedButtons) DeleteButton(id);
    return true;
}

// Runs when a row's data is prepared. Defaults are set before the rules, so the rules see the
// values the new row starts with. The lookups are refreshed in whatever mode the form is, so that
// the descriptions match the codes of the row.
bool DCalicoreDefault::OnPrepareAuxData() {
    TCalicoreDefault* record = GetCalicoreDefault();
    if (!record) return true;
    const int mode = GetFormMode();
    if (mode == NEW) {
        record->IsPercentProfit = true;
        record->IsBasePriceProfit = true;
        record->BasePriceDelivery = true;
        record->BaseUoMMoviment = true;
        record->RicostruzioneVuoti = true;
    }
    // Only a new row gets the rules here; for an existing one OnEnterEditMode applies them, so
    // browsing changes no value.
    if (mode == NEW) ApplyOptionRules();
    FindLookupRecords();
    m_EditState = mode == NEW || mode == EDIT;
    return true;
}

// Called by the master whenever it sets the state of the controls. The state is worked out afresh
// from the form mode, so leaving an edit turns it off.
void DCalicoreDefault::OnFormModeChanged() {
    m_EditState = GetFormMode() == NEW || GetFormMode() == EDIT;
}

// Entering edit mode prepares no data here, so the rules of a prepared row run now.
void DCalicoreDefault::OnEnterEditMode() {
    ApplyOptionRules();
    m_EditState = true;
}

// Each rule works on columns of its own, so no step undoes another. Any new rule that shares a
// column with these would make the order matter.
void DCalicoreDefault::ApplyOptionRules() {
    ApplyDepositOffLocks();
    DoAttivaSpeseBollo();
    DoMantieniIndipendenteChanged();
    DoScaricaUnMisColliChanged();
}

// With deposits off their options are forced and locked for the whole edit; a new row
// starts with them open.
void DCalicoreDefault::ApplyDepositOffLocks() {
    TCalicoreDefault* record = GetCalicoreDefault();
    const bool off = record->DisableDeposit;
    // Turning deposits off clears three options but sets DisableMsgDeposit, since that one is
    // itself a "disable" switch. Turning them on again only unlocks the four: the earlier values
    // do not come back.
    if (off) {
        record->PrintDepositLine = false;
        record->AutomaticDeposit = false;
        record->DepositStatistics = false;
        record->DisableMsgDeposit = true;
    }
    Lock({&record->DisableMsgDeposit, &record->PrintDepositLine, &record->AutomaticDeposit,
          &record->DepositStatistics},
         off);
}

// Each lookup reads the record for its code in the row, so this must run after the row is loaded
// or its defaults are set.
void DCalicoreDefault::FindLookupRecords() {
    TCalicoreDefault* record = GetCalicoreDefault();
    m_pDeliveryReason->FindRecord(&record->DeliveryReason);
    m_pReturnReason->FindRecord(&record->ReturnReason);
    m_pReturnOnSaleReason->FindRecord(&record->ReturnOnSaleReason);
    m_pOneWayReason->FindRecord(&record->OneWayReason);
    m_pInventoryReason->FindRecord(&record->InventoryReason);
    m_pEmptyStorage->FindRecord(&record->EmptyStorage);
    m_pDepositItem->FindRecord(&record->DepositItem);
    m_pReturnEmpty->FindRecord(&record->ReturnEmpty);
}

bool DCalicoreDefault::OnOkTransaction() {
    TCalicoreDefault* record = GetCalicoreDefault();
    // The edit state follows the mode once the save is through: a refused save keeps the
    // folder button usable.
    if (record && record->Default_Id.IsEmpty()) record->Default_Id = kDefaultId;
    // Inside the save's transaction, so the other application's flag changes with the
    // parameters or not at all.
    if (record && HasTarvolaTable()) SetTarvolaUsePacks(record->PacksUoMMoviment);
    // The save is not held up by the other application: a database error there has already become
    // a warning.
    return true;
}

// Does the work of ApplyDepositOffLocks for a change made by the user, and also clears the credit
// and debit amounts. Those two are locked by the stamps option, not by this one: with deposits off
// and CalcDepositStamps on, both become 0 but can still be typed in.
void DCalicoreDefault::DoDisattivaCauzioni() {
    TCalicoreDefault* record = GetCalicoreDefault();
    const bool off = record->DisableDeposit;
    if (off) {
        record->PrintDepositLine = false;
        record->AutomaticDeposit = false;
        record->DepositStatistics = false;
        record->DisableMsgDeposit = true;
        record->CreditAmount = 0.0;
        record->DebitAmount = 0.0;
    }
    Lock({&record->DisableMsgDeposit, &record->PrintDepositLine, &record->AutomaticDeposit,
          &record->DepositStatistics},
         off);
    Lock({&record->CreditAmount, &record->DebitAmount}, !record->CalcDepositStamps);
    UpdateDataView();
}

// Without stamps the two amounts and the charge are zeroed and locked, so no old figure stays
// behind a locked control. For example, a charge of 2.0 becomes 0.0 when the option goes off, and
// is still 0.0, but editable, when it comes back on.
void DCalicoreDefault::DoAttivaSpeseBollo() {
    TCalicoreDefault* record = GetCalicoreDefault();
    const bool stamps = record->CalcDepositStamps;
    if (!stamps) {
        record->CreditAmount = 0.0;
        record->DebitAmount = 0.0;
        record->DepositStampsCharges = 0.0;
    }
    Lock({&record->CreditAmount, &record->DebitAmount, &record->DepositStampsCharges}, !stamps);
    UpdateDataView();
}

// The independent option excludes the three context options: setting it clears and locks them, and
// clearing it unlocks them without restoring what they were.
void DCalicoreDefault::DoMantieniIndipendenteChanged() {
    TCalicoreDefault* record = GetCalicoreDefault();
    const bool independent = record->IndipendentEmpty;
    if (independent) {
        record->ContextDelivery = false;
        record->ContextReturn = false;
        record->ContextOneWay = false;
    }
    Lock({&record->ContextDelivery, &record->ContextReturn, &record->ContextOneWay}, independent);
    UpdateDataView();
}

void DCalicoreDefault::DoScaricaUnMisColliChanged() {
    TCalicoreDefault* record = GetCalicoreDefault();
    // The other application learns the packs flag when the parameters are saved
    // (OnOkTransaction): an edit abandoned or refused leaves it as it was.
    if (!record->PalletManagement) record->IsPalletWeight = false;
    UpdateDataView();
}

// Opens the folder chooser at the current folder and does nothing outside an edit. Cancelling
// keeps the folder as it was.
void DCalicoreDefault::DoFolderPDF() {
    TCalicoreDefault* record = GetCalicoreDefault();
    if (!record || !m_EditState) return;
    SetModifiedFlag();
    CChooseDirDlg dialog(record->PDFFolder.GetString());
    if (dialog.DoModal() != IDOK) return;
    record->PDFFolder = dialog.GetPathName();
    UpdateDataView();
}

bool DCalicoreDefault::HasTarvolaTable() const {
    SqlConnection* connection = GetReadOnlySqlSession()->GetSqlConnection();
    if (!connection || !connection->IsValid()) return false;
    // Asked of the table itself, in plain SQL: the backend answers, whichever it is; the name
    // is the code's own.
    try {
        // The condition is never true, so no row is read: the statement succeeds if the table can
        // be queried and throws if not. Any database error therefore counts as "no table", and the
        // save goes on without the flag.
        connection->Query(std::string("SELECT 1 FROM ") + kTarvolaTable + " WHERE 1 = 0");
        return true;
    } catch (const SqlException&) {
        return false;
    }
}

// The other application reads its own row "K"; its values go in as parameters, never as
// text of the statement. A failure leaves that application as it was and says so.
void DCalicoreDefault::SetTarvolaUsePacks(const DataBool& packs) {
    SqlConnection* connection = GetReadOnlySqlSession()->GetSqlConnection();
    if (!connection) return;
    const DbValue key = std::string(kTarvolaKey);
    const DbValue flag = packs.GetDbValue();
    const std::string table = kTarvolaTable;
    try {
        // The row may not exist yet, so a query by key decides between update and insert.
        const bool stored =
            !connection->Query("SELECT ID FROM " + table + " WHERE ID = ?", {key}).empty();
        // The parameters are bound by position: flag then key for the update, key then flag for
        // the insert. Changing the column order in a statement means changing its list too.
        if (stored)
            connection->Execute("UPDATE " + table + " SET PacksUoMMovement = ? WHERE ID = ?",
                                {flag, key});
        else
            connection->Execute("INSERT INTO " + table + " (ID, PacksUoMMovement) VALUES (?, ?)",
                                {key, flag});
    } catch (const SqlException& e) {
        // The error stops here and reaches the user as a warning, so the caller's save is not
        // broken off by it.
        GetMessages()->Add(_TB("The packs setting of Tarvola was not updated: ") + e.what(),
                           CMessages::MSG_WARNING);
    }
}

}  // namespace hubforms
