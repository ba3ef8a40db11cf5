/*
 * Runs the form for the purchase parameters of empties, a single row whose flags decide which
 * other fields may be filled. Each Do method handles one flag: it resets the fields the flag rules
 * out, then locks or unlocks them. ApplyRules runs them all in order, both from OnPrepareAuxData
 * and from the master block when the row opens for changes. The lookups are searched after the
 * rules, so they see the columns in their final state.
 */
#include "vodezazeduvaz/documents/DVodezAzeduvazDefault.h"

#include <initializer_list>

#include "erp/core/CHostMasterFrame.h"
#include "erp/core/HKLAccountingTemplatesByTaxSign.h"
#include "erp/core/HKLChartOfAccountsByAccountType.h"
#include "erp/core/HKLStorages.h"
#include "erp/inventory/HKLInventoryReasons.h"
#include "erp/items/HKLItemsByGoodType.h"
#include "tbgeneric/SourceStrings.h"
#include "vodezazeduvaz/documents/DBTVodezAzeduvazDefault.h"

namespace cratesforms {

using cratestables::TVodezAzeduvazDefault;

IMPLEMENT_DYNCREATE(DVodezAzeduvazDefault, CAbstractFormDoc)

namespace {

// The goods-type selections of the item lookups, and the account type of stamp offsets.
constexpr int kServices = 0;
constexpr int kGoods = 1;
constexpr int kEveryItem = 2;
constexpr int kOffsetAccountType = 2;

// Gives every parameter lookup the same start: the code must exist and cannot be created from
// here. Callers then set what differs.
template <class Lookup>
Lookup* NewParameterLookup(CAbstractFormDoc* document) {
    auto* lookup = new Lookup;
    lookup->EnableAddOnFly(false);
    lookup->MustExistData(true);
    document->AttachHotLink(lookup, "");
    return lookup;
}

// Passing false unlocks the columns, so one call serves both states of a flag.
void LockColumns(std::initializer_list<DataObj*> columns, bool lock) {
    for (DataObj* column : columns) column->SetReadOnly(lock);
}

void LockColumnsAlways(std::initializer_list<DataObj*> columns, bool lock) {
    for (DataObj* column : columns) column->SetAlwaysReadOnly(lock);
}

}  // namespace

DBTVodezAzeduvazDefault* DVodezAzeduvazDefault::GetVodezAzeduvazDefaultDBT() const {
    return dynamic_cast<DBTVodezAzeduvazDefault*>(GetMaster());
}

TVodezAzeduvazDefault* DVodezAzeduvazDefault::GetVodezAzeduvazDefault() const {
    const DBTVodezAzeduvazDefault* master = GetVodezAzeduvazDefaultDBT();
    return master ? master->GetVodezAzeduvazDefault() : nullptr;
}

bool DVodezAzeduvazDefault::OnAttachData() {
    SetFormTitle(_TB("Parametri Vuoti Acquisti"));
    auto* master = new DBTVodezAzeduvazDefault(this);
    m_pDeliveryReason = NewParameterLookup<erp::HKLInventoryReasons>(this);
    m_pReturnReason = NewParameterLookup<erp::HKLInventoryReasons>(this);
    m_pOneWayReason = NewParameterLookup<erp::HKLInventoryReasons>(this);
    m_pInventoryReason = NewParameterLookup<erp::HKLInventoryReasons>(this);
    m_pEmptyStorage = NewParameterLookup<erp::HKLStorages>(this);
    m_pDepositItem = NewParameterLookup<erp::HKLItemsByGoodType>(this);
    m_pReturnEmpty = NewParameterLookup<erp::HKLItemsByGoodType>(this);
    m_pOffsetStamps = NewParameterLookup<erp::HKLChartOfAccountsByAccountType>(this);
    m_pInlandDutyItem = NewParameterLookup<erp::HKLItemsByGoodType>(this);
    m_pInlandDutyTemplate = NewParameterLookup<erp::HKLAccountingTemplatesByTaxSign>(this);
    m_pDepositItem->SetGoodType(kGoods);
    // The one lookup here that lets a missing code be created on the spot. It must follow
    // NewParameterLookup, which turns that off.
    m_pReturnEmpty->EnableAddOnFly(true);
    m_pReturnEmpty->SetGoodType(kServices);
    m_pOffsetStamps->SetSelAccountType(kOffsetAccountType);
    m_pInlandDutyItem->SetGoodType(kEveryItem);
    // The table is used as one row, the one whose key is kDefaultId.
    SetOnlyOneRecord(true);
    Attach(master);
    return GetMaster() != nullptr;
}

bool DVodezAzeduvazDefault::OnInitDocument() {
    for (const UINT id : erp::ids::ParametersTrimmedButtons) DeleteButton(id);
    return true;
}

bool DVodezAzeduvazDefault::OnPrepareAuxData() {
    TVodezAzeduvazDefault* record = GetVodezAzeduvazDefault();
    if (!record) return true;
    // Starting values for a new row only; an existing row keeps what was stored.
    if (GetFormMode() == NEW) {
        record->BaseUoMMoviment = true;
        record->MarketListDelivery = true;
    }
    // In other modes the rules are skipped, so merely showing the row does not change its fields.
    if (GetFormMode() == NEW || GetFormMode() == EDIT) ApplyRules();
    FindLookupRecords();
    UpdateDataView();
    return true;
}

// The order matters: DoDisattivaCauzioni may turn CalcDepositStamps off, and DoAttivaSpeseBollo
// reads that flag afterwards. With DisableDeposit set, one pass therefore also clears and locks
// the stamp amounts, offset and charges.
void DVodezAzeduvazDefault::ApplyRules() {
    DoMantieniIndipendente();
    DoDisattivaCauzioni();
    DoDisattivaAccisa();
    DoAttivaSpeseBollo();
    DoScaricaUnMisColliChanged();
}

// Expects the record to be there; OnPrepareAuxData checks for it before calling.
void DVodezAzeduvazDefault::FindLookupRecords() {
    TVodezAzeduvazDefault* record = GetVodezAzeduvazDefault();
    m_pDeliveryReason->FindRecord(&record->DeliveryReason);
    m_pReturnReason->FindRecord(&record->ReturnReason);
    m_pOneWayReason->FindRecord(&record->OneWayReason);
    m_pInventoryReason->FindRecord(&record->InventoryReason);
    m_pEmptyStorage->FindRecord(&record->EmptyStorage);
    m_pDepositItem->FindRecord(&record->DepositItem);
    m_pOffsetStamps->FindRecord(&record->OffsetStamps);
    m_pInlandDutyItem->FindRecord(&record->InlandDutyItem);
    m_pInlandDutyTemplate->FindRecord(&record->InlandDutyTemplate);
    m_pReturnEmpty->FindRecord(&record->ReturnEmpty);
}

// Fills in the fixed key if it is still empty at saving, and leaves a key already set as it is. It
// does not stop the save.
bool DVodezAzeduvazDefault::OnOkTransaction() {
    TVodezAzeduvazDefault* record = GetVodezAzeduvazDefault();
    if (record && record->Default_Id.IsEmpty()) record->Default_Id = kDefaultId;
    return true;
}

// Independent empties movements are never posted with the document.
void DVodezAzeduvazDefault::DoMantieniIndipendente() {
    TVodezAzeduvazDefault* record = GetVodezAzeduvazDefault();
    if (!record) return;
    const bool independent = record->IndipendentEmpty;
    // Turning the flag off again unlocks the two fields but does not bring back their earlier
    // values.
    if (independent) {
        record->ContextDelivery = false;
        record->ContextReturn = false;
    }
    LockColumns({&record->ContextDelivery, &record->ContextReturn}, independent);
}

// The stamp fields keep their values and state until the data are prepared again.
void DVodezAzeduvazDefault::DoDisattivaCauzioni() {
    TVodezAzeduvazDefault* record = GetVodezAzeduvazDefault();
    if (!record) return;
    const bool off = record->DisableDeposit;
    if (off) {
        record->PrintDepositLine = false;
        record->AutomaticDeposit = false;
        record->CalcDepositStamps = false;
        record->DepositStatistics = false;
        // The odd one out: with deposits disabled the other flags go to false, while this one goes
        // to true. It stays true when deposits are enabled again, until the user changes it.
        record->DisableMsgDeposit = true;
    }
    LockColumns({&record->DisableMsgDeposit, &record->PrintDepositLine, &record->AutomaticDeposit,
                 &record->CalcDepositStamps, &record->DepositStatistics},
                off);
}

// The duty item and its template have no use while inland duty is disabled, so they are emptied
// before they are locked and no old code is saved with the row.
void DVodezAzeduvazDefault::DoDisattivaAccisa() {
    TVodezAzeduvazDefault* record = GetVodezAzeduvazDefault();
    if (!record) return;
    const bool off = record->DisableInlandDuty;
    if (off) {
        record->InlandDutyItem.Clear();
        record->InlandDutyTemplate.Clear();
    }
    LockColumnsAlways({&record->InlandDutyItem, &record->InlandDutyTemplate}, off);
}

void DVodezAzeduvazDefault::DoAttivaSpeseBollo() {
    TVodezAzeduvazDefault* record = GetVodezAzeduvazDefault();
    if (!record) return;
    // This flag works the other way round from the disabling ones: the fields are cleared and
    // locked when it is false, hence the negated value passed to the lock.
    const bool stamps = record->CalcDepositStamps;
    if (!stamps) {
        record->CreditAmount.Clear();
        record->DebitAmount.Clear();
        record->OffsetStamps.Clear();
        record->DepositStampsCharges.Clear();
    }
    LockColumnsAlways({&record->CreditAmount, &record->DebitAmount, &record->OffsetStamps,
                       &record->DepositStampsCharges},
                      !stamps);
}

// No field depends on this choice, so refreshing the view is enough.
void DVodezAzeduvazDefault::DoScaricaUnMisColliChanged() {
    UpdateDataView();
}

}  // namespace cratesforms
