/*
 * Extends the host's customers document with two data blocks, the active document kind and the
 * customer info, a tab page for them and extra columns in the branches grid. OnAttachData creates
 * the blocks and their lookups; the message map then sends control changes to handlers that alter
 * the block records and refresh the view. On another kind of document, or in unattended mode, no
 * block or lookup is created, and the handlers find null records and return without doing
 * anything.
 */
#include "qvserver/custsuppaddons/CDDocumentiAttivi.h"

#include "erp/core/DBTCustSuppBranches.h"
#include "erp/core/DCustomers.h"
#include "erp/core/HKLChartOfAccountsByAccountType.h"
#include "erp/core/HKLStorages.h"
#include "erp/core/TCustSuppBranches.h"
#include "qvserver/custsuppaddons/CDocumentiAttiviTabDlg.h"
#include "qvserver/custsuppaddons/CustSuppAddOnsIds.h"
#include "qvserver/custsuppaddons/DBTActiveDoc.h"
#include "qvserver/custsuppaddons/DBTCustomerInfo.h"
#include "qvserver/custsuppaddons/SalesChannelTree.h"
#include "qvserver/dbl/TActiveDoc.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TCustomerInfo.h"
#include "qvserver/dbl/TRCalicoreDefault.h"
#include "qvserver/dbl/TSediCustomerAddOn.h"
#include "roviradavorov/dbl/HKLTurns.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CCommandMap.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/TableReader.h"

namespace hubpartieshooks {

using erp::DCustomers;
using hubtables::TActiveDoc;
using hubtables::TCustomerInfo;

IMPLEMENT_DYNCREATE(CDDocumentiAttivi, CClientDoc)

namespace {

// The account type offered for the deposit offset: item 2 of enumeration 47.
constexpr int kDepositOffsetAccountType = 2;

// Describes one weekday column; the name serves both as the column's name and as the text to
// translate for its title.
struct WeekdayColumn {
    const char* name;
    UINT id;
    DataEnum hubtables::TSediCustomerAddOn::*column;
};

// The ids run on from Sunday's, up to Saturday at plus 6, so the six ids after IDC_BRANCH_SUNDAY
// must stay reserved for these columns.
constexpr WeekdayColumn kBranchWeekdays[] = {
    {"Domenica", IDC_BRANCH_SUNDAY, &hubtables::TSediCustomerAddOn::Sunday},
    {"Lunedì", IDC_BRANCH_SUNDAY + 1, &hubtables::TSediCustomerAddOn::Monday},
    {"Martedì", IDC_BRANCH_SUNDAY + 2, &hubtables::TSediCustomerAddOn::Tuesday},
    {"Mercoledì", IDC_BRANCH_SUNDAY + 3, &hubtables::TSediCustomerAddOn::Wednesday},
    {"Giovedì", IDC_BRANCH_SUNDAY + 4, &hubtables::TSediCustomerAddOn::Thursday},
    {"Venerdì", IDC_BRANCH_SUNDAY + 5, &hubtables::TSediCustomerAddOn::Friday},
    {"Sabato", IDC_BRANCH_SUNDAY + 6, &hubtables::TSediCustomerAddOn::Saturday},
};

constexpr int kStorageColumnStyle = 0;
constexpr int kWeekdayColumnStyle = 3;

// A missing defaults record counts as the option being off.
bool IsBranchStorageOn(CAbstractFormDoc* document) {
    hubtables::TRCalicoreDefault reader(document);
    return reader.FindRecord() == TableReader::FOUND && reader.GetRecord()->IsBranchStorage;
}

}  // namespace

CDDocumentiAttivi::CDDocumentiAttivi() {
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_ACTIVE_DDN, [this] { DocumentoBolla(); })
        .Control(EN_VALUE_CHANGED, IDC_ACTIVE_ACC_INVOICE, [this] { DocumentoFattAcc(); })
        .Control(EN_VALUE_CHANGED, IDC_ACTIVE_RECEIPT, [this] { DocumentoRicFis(); })
        .Control(EN_VALUE_CHANGED, IDC_DISABLE_DEPOSIT, [this] { OnDisableDepositChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_MACRO_CANALE, [this] { OnMacroCanaleChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_CANALE, [this] { OnCanaleChanged(); });
}

CDDocumentiAttivi::~CDDocumentiAttivi() = default;

// Null until the block is attached, and throughout in unattended mode, so callers test the result.
TCustomerInfo* CDDocumentiAttivi::GetCustomerInfo() const {
    return m_pDBTCustomerInfo ? m_pDBTCustomerInfo->GetCustomerInfo() : nullptr;
}

TActiveDoc* CDDocumentiAttivi::GetActiveDoc() const {
    return m_pDBTActiveDoc ? m_pDBTActiveDoc->GetDocumentiAttivi() : nullptr;
}

// Returns true in the cases where there is nothing to add, and false only when one of the two
// blocks cannot be attached.
bool CDDocumentiAttivi::OnAttachData() {
    if (GetMasterDocument())
        TB_ASSERT(GetMasterDocument()->IsKindOf((DCustomers::GetThisClass())),
                  "CDDocumentiAttivi::OnAttachData");
    m_pMasterDoc = dynamic_cast<DCustomers*>(GetMasterDocument());
    // Not a customers document: nothing of ours fits it.
    if (!TB_ASSERT(m_pMasterDoc, "CDDocumentiAttivi::OnAttachData")) return true;
    // The document pointer is already set at this point, so a non-null m_pMasterDoc does not mean
    // that the blocks and lookups exist; other methods have to test those separately.
    if (m_pMasterDoc->IsInUnattendedMode()) return true;

    auto* activeDoc = new DBTActiveDoc(RUNTIME_CLASS(TActiveDoc), m_pMasterDoc);
    auto* customerInfo = new DBTCustomerInfo(RUNTIME_CLASS(TCustomerInfo), m_pMasterDoc);

    m_pHKLAccount = new erp::HKLChartOfAccountsByAccountType;
    m_pHKLAccount->SetSelAccountType(kDepositOffsetAccountType);
    m_pHKLAccount->EnableAddOnFly(true);
    m_pHKLAccount->MustExistData(true);
    AttachHotLink(m_pHKLAccount);

    m_pHKLTurns = new haultables::HKLTurns;
    AttachHotLink(m_pHKLTurns);
    m_pHKLTurns->EnableAddOnFly(true);
    m_pHKLTurns->MustExistData(true);

    m_pHKLStorages = new erp::HKLStorages;
    AttachHotLink(m_pHKLStorages);
    m_pHKLStorages->EnableAddOnFly(true);
    m_pHKLStorages->MustExistData(true);

    // The members are set before the blocks are attached, so each failure below has to clear the
    // ones concerned, or the accessors would go through a pointer to a block that is not attached.
    m_pDBTActiveDoc = activeDoc;
    m_pDBTCustomerInfo = customerInfo;
    if (!AttachDBTSlave(activeDoc)) {
        // The customer-info block was never attached: it is still ours.
        delete customerInfo;
        m_pDBTCustomerInfo = nullptr;
        m_pDBTActiveDoc = nullptr;
        return false;
    }
    // If only this second block fails, the first stays attached and its member stays set.
    if (AttachDBTSlave(customerInfo)) return true;
    m_pDBTCustomerInfo = nullptr;
    return false;
}

bool CDDocumentiAttivi::OnPrepareAuxData() {
    // The lookup is tested as well, since OnAttachData can return before creating it.
    if (!m_pMasterDoc || m_pMasterDoc->IsInUnattendedMode() || !m_pHKLAccount) return true;
    // Brings the lookup to the account stored as this customer's deposit offset.
    if (TCustomerInfo* info = GetCustomerInfo()) m_pHKLAccount->FindRecord(&info->DepositOffset);
    return true;
}

void CDDocumentiAttivi::Customize() {
    AddTabDialog(IDD_DOCUMENTI_ATTIVI, RUNTIME_CLASS(CDocumentiAttiviTabDlg), "CTabberCustomers",
                 -1, IDD_DOCUMENTI_ATTIVI_POSITION);
}

void CDDocumentiAttivi::CustomizeBodyEdit(CBodyEdit* bodyEdit) {
    if (!bodyEdit || !m_pMasterDoc) return;
    // The branches grid is recognised by its class name, ignoring case; other grids are left as
    // they are.
    if (CompareNoCase(bodyEdit->GetRuntimeClass()->m_lpszClassName, "CCustSuppBranchesEdit") != 0)
        return;
    const erp::DBTCustSuppBranches* branches = m_pMasterDoc->GetBranchesDBT();
    // The columns are bound to the add-on fields of the block's prototype record, not to those of
    // a particular row. Without a prototype or its add-on fields, no column is added.
    erp::TCustSuppBranches* branch = branches ? branches->GetPrototype() : nullptr;
    auto* columns = branch ? AddOnFieldsOf<hubtables::TSediCustomerAddOn>(branch) : nullptr;
    if (!columns) return;
    // Only the storage column depends on this option; the weekday columns below are added either
    // way.
    if (IsBranchStorageOn(m_pMasterDoc))
        bodyEdit->AddColumn("Storage", _TB("Deposito Vuoti"), kStorageColumnStyle,
                            IDC_BRANCH_STORAGE, &columns->BranchStorage, RUNTIME_CLASS(CStrEdit),
                            m_pHKLStorages);
    for (const WeekdayColumn& day : kBranchWeekdays)
        bodyEdit->AddColumn(day.name, _TB(day.name), kWeekdayColumnStyle, day.id,
                            &(columns->*day.column), RUNTIME_CLASS(CEnumCombo));
}

// Active document kind.

void CDDocumentiAttivi::ResetView() {
    // Leaves no kind active. ChooseDocument relies on this to end with a single flag set.
    TActiveDoc* active = GetActiveDoc();
    if (!active) return;
    active->ActiveDDN = false;
    active->ActiveAccInvoice = false;
    active->ActiveReceipt = false;
    if (m_pMasterDoc) m_pMasterDoc->UpdateDataView();
}

// Makes the three flags work as one choice. With ActiveDDN set, choosing the receipt first clears
// all three and then sets ActiveReceipt alone. The control's new value is not looked at, so a
// change that cleared the chosen flag also ends with it set.
void CDDocumentiAttivi::ChooseDocument(DataBool TActiveDoc::*kind) {
    ResetView();
    TActiveDoc* active = GetActiveDoc();
    if (!active) return;
    active->*kind = true;
    // Needed again, because the refresh in ResetView showed the flags all cleared.
    if (m_pMasterDoc) m_pMasterDoc->UpdateDataView();
}

void CDDocumentiAttivi::DocumentoBolla() {
    ChooseDocument(&TActiveDoc::ActiveDDN);
}

void CDDocumentiAttivi::DocumentoFattAcc() {
    ChooseDocument(&TActiveDoc::ActiveAccInvoice);
}

void CDDocumentiAttivi::DocumentoRicFis() {
    ChooseDocument(&TActiveDoc::ActiveReceipt);
}

// Deposits.

void CDDocumentiAttivi::OnDisableDepositChanged() {
    if (!m_pDBTCustomerInfo) return;
    // The rule itself belongs to the customer info block; this handler applies it when the control
    // changes and then shows the outcome.
    m_pDBTCustomerInfo->ApplyDepositRule();
    if (m_pMasterDoc) m_pMasterDoc->UpdateDataView();
}

// Sales channels.

void CDDocumentiAttivi::OnMacroCanaleChanged() {
    TCustomerInfo* info = GetCustomerInfo();
    if (!info) return;
    // A macro channel for which no channels are found leaves the current channel as it is.
    if (const auto channels = SalesChannelTree::ChannelsOf(info->MacroCanale.GetItemValue()))
        info->Canale = DataEnum(SalesChannelTree::kCanaleTag, channels->first);
    // Brings the sub-channel into line with the channel just set. It runs even when the channel
    // was kept, so the sub-channel then goes back to the first one of that channel.
    OnCanaleChanged();
    if (m_pMasterDoc) m_pMasterDoc->UpdateDataView();
}

// Serves both the channel control and OnMacroCanaleChanged. A sub-channel chosen earlier is
// replaced by the first of the channel, even if it belonged to that channel; it is kept only when
// the channel has none.
void CDDocumentiAttivi::OnCanaleChanged() {
    TCustomerInfo* info = GetCustomerInfo();
    if (!info) return;
    if (const auto subChannels = SalesChannelTree::SubChannelsOf(info->Canale.GetItemValue()))
        info->SubCanale = DataEnum(SalesChannelTree::kSubCanaleTag, subChannels->first);
    if (m_pMasterDoc) m_pMasterDoc->UpdateDataView();
}

}  // namespace hubpartieshooks
