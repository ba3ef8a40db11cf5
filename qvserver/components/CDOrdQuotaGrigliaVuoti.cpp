/*
 * Keeps the empties rows of orders and quotations in step with their lines. Control events and
 * record calls turn a document line into a GridLine and hand it to m_Lines, while a rebuild
 * deletes the rows and includes the storable lines again. A save refreshes the excise, rebuilds,
 * and if the rebuild is refused leaves a notice that the return to browse mode shows. What differs
 * between the kinds of document, such as type, names and pallet rule, comes from m_Kind.
 */
#include "qvserver/components/CDOrdQuotaGrigliaVuoti.h"

#include <initializer_list>

#include "erp/core/TCustSuppBranches.h"
#include "erp/core/TRCustSuppBranches.h"
#include "erp/sales/CInvoiceDoc.h"
#include "qvserver/components/CDGrigliaVuotiTabDlg.h"
#include "qvserver/components/DBTRigheVuoti.h"
#include "qvserver/components/DBTTestaVuoti.h"
#include "qvserver/components/LineColumns.h"
#include "qvserver/components/RenumberedRows.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TGrigliaVuoti.h"
#include "qvserver/dbl/TSaleLineAddOn.h"
#include "qvserver/dbl/TSediCustomerAddOn.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CDocInvocationInfo.h"
#include "tbges/CTBContext.h"
#include "tbges/DBTSlaveBuffered.h"
#include "tboledb/SqlConnection.h"

namespace hubparts {

using hubtables::TCalicoreDefault;
using hubtables::TGrigliaVuoti;
using hubtables::TSaleLineAddOn;

namespace {
constexpr UINT ID_RECALCULATE_ACCISA = 35235;
constexpr UINT ID_SEDE_CHANGED = 35402;

constexpr const char* kCashReceipt = "DCashReceipt";
const std::string kRule(64, '=');
constexpr const char* kBlocked =
    "Il documento è già inserito in un passaggio successivo del ciclo attivo";
constexpr const char* kNotUpdated = "LA GRIGLIA VUOTI NON VERRA' AGGIORNATA";

}  // namespace

// Runtime class information without creation by name: the constructor needs a kind, so the
// framework cannot make this class by itself.
IMPLEMENT_DYNAMIC(CDOrdQuotaGrigliaVuoti, CDGrigliaVuoti)

CDOrdQuotaGrigliaVuoti::CDOrdQuotaGrigliaVuoti(const OrdQuotaGridKind& kind) : m_Kind(kind) {
    // Only the controls and commands common to the kinds are mapped here; those whose identifiers
    // vary are added through MapLineControls.
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_LINE_PALLET, [this] { OnCodicePedanaChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_LINE_PALLET_NO, [this] { OnNrPedaneChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_LINE_PALLET_AUTO, [this] { OnPedaneAutoChanged(); })
        .Command(ID_RECALCULATE_ACCISA, [this] { OnRecalculateAccisa(); })
        .Command(ID_SEDE_CHANGED, [this] { OnSedeChanged(); });
}

CDOrdQuotaGrigliaVuoti::~CDOrdQuotaGrigliaVuoti() = default;

void CDOrdQuotaGrigliaVuoti::MapLineControls(std::initializer_list<UINT> items,
                                             std::initializer_list<UINT> quantities,
                                             std::initializer_list<UINT> values,
                                             std::initializer_list<UINT> discounts) {
    // The handlers capture this object, so the map must not be used after the object is gone.
    CCommandMap& map = BeginMessageMap();
    for (UINT id : items) map.Control(EN_VALUE_CHANGED, id, [this] { OnItemChanged(); });
    // The third and fifth quantity controls are the quantity itself, in the grid and on the
    // line's detail form: only its own change was typed.
    int position = 0;
    // The order of the identifiers is part of the contract. Positions count from 0, so in a list
    // of five the ones at 2 and 4 report a typed quantity and the others a derived change;
    // inserting one at the front would shift the meaning.
    for (UINT id : quantities) {
        const bool typed = position == 2 || position == 4;
        ++position;
        // The flag is captured by value, as it differs at each turn and the handler runs long
        // after the loop.
        map.Control(EN_VALUE_CHANGED, id, [this, typed] { OnQuantityChanged(typed); });
    }
    for (UINT id : values) map.Control(EN_VALUE_CHANGED, id, [this] { OnUnitValueChanged(); });
    for (UINT id : discounts) map.Control(EN_VALUE_CHANGED, id, [this] { OnDiscountChanged(); });
}

std::string CDOrdQuotaGrigliaVuoti::Method(const char* operation) const {
    return std::string(m_Kind.className) + "::" + operation;
}

void CDOrdQuotaGrigliaVuoti::RefreshDataView() {
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

bool CDOrdQuotaGrigliaVuoti::IsFromCashReceipt() const {
    // Any missing link, be it the document, its invocation data or the caller, means the document
    // was not opened from a cash receipt.
    const CDocInvocationInfo* info =
        m_pServerDocument ? m_pServerDocument->GetDocInvocationInfo() : nullptr;
    const CAbstractFormDoc* caller = info ? info->GetCallerDocument() : nullptr;
    return caller && std::string(caller->GetRuntimeClass()->m_lpszClassName) == kCashReceipt;
}

// The document's data.

DataEnum CDOrdQuotaGrigliaVuoti::RitornaDocType() {
    return DataEnum(m_Kind.docType);
}

DataStr CDOrdQuotaGrigliaVuoti::BranchStorage(const DataStr& branch) {
    erp::TRCustSuppBranches branches(m_pServerDocument);
    // An empty result stands alike for a branch not found, a record without the added fields and a
    // branch with no storage of its own. Callers need only test for empty.
    if (branches.FindRecord(HeaderCustSuppType(), HeaderCustSupp(), branch) != TableReader::FOUND)
        return {};
    const auto* addOn = AddOnFieldsOf<hubtables::TSediCustomerAddOn>(branches.GetRecord());
    return addOn ? addOn->BranchStorage : DataStr();
}

DataStr CDOrdQuotaGrigliaVuoti::RitornaStorageVuoti() {
    const TCalicoreDefault* params = GetParameters();
    if (!params) return {};
    const DataStr branch = ShippingBranch();
    // The general storage is the fallback at each step: setting off, no branch, or a branch with
    // no storage. With branch B1 holding storage S1 the answer is S1; if B1 holds none, it is the
    // general one.
    if (!params->IsBranchStorage || branch.IsEmpty()) return params->EmptyStorage;
    const DataStr storage = BranchStorage(branch);
    return storage.IsEmpty() ? params->EmptyStorage : storage;
}

void CDOrdQuotaGrigliaVuoti::OnSedeChanged() {
    const TCalicoreDefault* params = GetParameters();
    TGrigliaVuoti* pTestaVuoti = GetTestaVuoti();
    if (!params || !pTestaVuoti) return;
    const DataStr branch = ShippingBranch();
    // Without a branch to follow, the header goes back to the general storage, so the storage of a
    // branch just removed does not linger.
    if (!params->IsBranchStorage || branch.IsEmpty()) {
        pTestaVuoti->StoragePhase1 = params->EmptyStorage;
    } else {
        // A branch not found, or without a storage of its own, leaves the storage as it was.
        const DataStr storage = BranchStorage(branch);
        if (!storage.IsEmpty()) pTestaVuoti->StoragePhase1 = storage;
    }
    RefreshDataView();
}

// The document's events.

bool CDOrdQuotaGrigliaVuoti::OnPrepareAuxData() {
    // Orders and quotations post nothing: no entries to open.
    if (CAbstractFormView* view = m_pServerDocument ? m_pServerDocument->GetFirstView() : nullptr)
        for (UINT id : {IDC_MOVIMENTO_CONSEGNA, IDC_MOVIMENTO_RESO})
            if (CWnd* control = view->FindControl(id)) control->ShowWindow(SW_HIDE);
    const TCalicoreDefault* params = GetParameters();
    TGrigliaVuoti* pTestaVuoti = GetTestaVuoti();
    const DataStr branch = ShippingBranch();
    // Unlike OnSedeChanged, an absent branch writes nothing here, so preparing a document keeps
    // the storage its header already has.
    if (params && pTestaVuoti && params->IsBranchStorage && !branch.IsEmpty()) {
        const DataStr storage = BranchStorage(branch);
        if (!storage.IsEmpty()) pTestaVuoti->StoragePhase1 = storage;
    }
    return true;
}

void CDOrdQuotaGrigliaVuoti::Customize() {
    // In unattended mode there is no one to use the tab and its buttons, so none are added.
    if (!m_pServerDocument || m_pServerDocument->IsInUnattendedMode()) return;
    AddTabDialog(IDD_GRIGLIA_VUOTI, RUNTIME_CLASS(CDGrigliaVuotiTabDlg), m_Kind.tabManager, -1,
                 m_Kind.tabArgument);
    AddButton(ID_DATI_CLIENTE, "IMGSET_CUSTSUPP", "Saldo Cliente");
    AddButton(ID_ESTRATTO_CONTO_CLIENTE, "IMGSET_CUSTSUPP4", "E/C Cliente");
}

void CDOrdQuotaGrigliaVuoti::CustomizeBodyEdit(CBodyEdit* bodyEdit) {
    const TCalicoreDefault* params = GetParameters();
    // The call can come for other grids of the document too; only the one named in m_Kind,
    // compared without regard to case, gets the columns.
    const DBTSlaveBuffered* lines = GetLinesDBT();
    if (!bodyEdit || !params || !lines || !EqualNoCase(bodyEdit->GetBodyName(), m_Kind.bodyEdit))
        return;
    // The new columns are bound to the added fields of the lines' record, so without that record
    // there is nothing to attach them to.
    auto* addOn = lines->GetRecord() ? AddOnFieldsOf<TSaleLineAddOn>(lines->GetRecord()) : nullptr;
    if (!addOn) return;
    AddLineColumns(*bodyEdit, *addOn, *params, m_pHKLItemPallets,
                   {false, m_Kind.netGoodsStatus3, false});
}

void CDOrdQuotaGrigliaVuoti::OnDisableControlsForEdit() {
    const bool blocked = IsBlocked();
    TGrigliaVuoti* pTestaVuoti = GetTestaVuoti();
    if (TB_ASSERT(pTestaVuoti, Method("OnDisableControlsForEdit").c_str())) {
        // The state is assigned, not just switched on, so a document that is no longer blocked
        // gets its totals and rows back for editing.
        pTestaVuoti->DepositTotAmount.SetReadOnly(blocked);
        pTestaVuoti->BeDepositTotAmount.SetReadOnly(blocked);
        pTestaVuoti->MarketListTotAmount.SetReadOnly(blocked);
    }
    if (m_pDBTRigheVuoti) m_pDBTRigheVuoti->SetReadOnly(blocked);
    RefreshDataView();
}

bool CDOrdQuotaGrigliaVuoti::OnBeforeOkTransaction() {
    // The check on the packs comes first, so a refused save has not yet changed excise or rows.
    if (!m_Lines.LinesCountTheirPacks()) return false;
    // As a note's or an invoice's save: the lines take their items' excise as it stands.
    m_Lines.ReloadItemExcise();
    // Runs after the reload, so that it works on the excise just read, and before the rebuild of
    // the rows.
    RicalcolaAccisa(0);
    m_bRigheGenerate = GeneraRigheVuoti();
    // Assigned at each save, so a notice from an earlier one cannot survive a successful rebuild.
    // A rebuild skipped for a cash receipt returns 1 and therefore gives no notice.
    m_bBlockedNotice = !m_bRigheGenerate && m_pServerDocument;
    if (m_bBlockedNotice) {
        FollowRenumberedLines();
        CDiagnostic* messages = m_pServerDocument->GetMessages();
        for (const std::string& text :
             {kRule, std::string(kBlocked), std::string(kNotUpdated), kRule})
            messages->Add(text, CDiagnostic::TYPE_INFO);
    }
    // A refused rebuild does not stop the save: its messages are informative and the base class
    // gives the answer.
    return CDGrigliaVuoti::OnBeforeOkTransaction();
}

bool CDOrdQuotaGrigliaVuoti::OnOkTransaction() {
    // The excise acts are recorded before the base class does its part; its answer is the one
    // returned.
    m_Lines.RecordExciseActs();
    return CDGrigliaVuoti::OnOkTransaction();
}

bool CDOrdQuotaGrigliaVuoti::OnOkDelete() {
    m_Lines.ForgetExciseActs();
    return CDGrigliaVuoti::OnOkDelete();
}

// A frozen grid's rows name the lines by number: they follow the lines the save renumbers.
void CDOrdQuotaGrigliaVuoti::FollowRenumberedLines() {
    const DBTSlaveBuffered* lines = GetLinesDBT();
    // The document is used without a test: the only caller gets here after m_bBlockedNotice was
    // found true, which implies a document.
    SqlConnection* connection = m_pServerDocument->GetTBContext()->GetConnection();
    // Outside edit mode nothing is renumbered here.
    if (!lines || !connection || !m_pDBTRigheVuoti ||
        m_pServerDocument->GetFormMode() != CUiDocument::EDIT)
        return;
    // The document number and type limit the change to the rows this document owns.
    RenumberedRows(*lines).FollowOwn(*m_pDBTRigheVuoti, *connection,
                                     static_cast<long>(RitornaDocument_Id()),
                                     RitornaDocType().GetValue());
}

// The notice of a frozen grid is shown, not cleared with the hints: a document without a
// window keeps it in its list for the caller.
void CDOrdQuotaGrigliaVuoti::OnGoInBrowseMode() {
    // Done on both paths, before the early return, so the acts of the finished save are closed
    // with or without a notice.
    m_Lines.ExciseActsDone();
    if (!m_bBlockedNotice) {
        CDGrigliaVuoti::OnGoInBrowseMode();
        return;
    }
    // Cleared before the messages are shown, so the notice appears once and the next return to
    // browse mode takes the base class path.
    m_bBlockedNotice = false;
    if (m_pServerDocument) m_pServerDocument->GetMessages()->Show();
}

// Rebuild.

int CDOrdQuotaGrigliaVuoti::GeneraRigheVuoti() {
    // Answers 1 with the rows untouched: the caller must not take this for a blocked grid.
    if (m_Kind.skipWhenCashReceipt && IsFromCashReceipt()) return 1;
    // The blocked state is passed on as 1 or 0, and the refusal comes before any row is deleted,
    // so a frozen grid keeps its rows whole.
    if (!CanDoRigheVuoti(IsBlocked() ? 1 : 0)) return 0;
    DBTSlaveBuffered* lines = GetLinesDBT();
    if (!lines || !GetParameters()) return 0;
    lines->Reload(false);
    // The old rows go before the lines are read, otherwise each rebuild would add the same
    // quantities again.
    CancellaRigheVuoti();
    const std::string method = Method("GeneraRigheVuoti");
    for (int i = 0; i < lines->GetSize(); ++i) {
        SqlRecord* pLineDoc = lines->GetRow(i);
        if (!TB_ASSERT(pLineDoc, method.c_str())) continue;
        GridLine line;
        // A row the save will not store is no line of the document.
        if (LineOf(pLineDoc, line) && pLineDoc->IsStorable())
            IncludiRiga(line, m_Kind.palletsWithoutContainer);
    }
    // The manual rows follow the last line, and the totals come after both so that they count the
    // final rows.
    RiportaRigheManuali();
    CalcolaTotaliVuoti();
    RefreshDataView();
    return 1;
}

// Line calculations.

void CDOrdQuotaGrigliaVuoti::CalcolaQtaVuoti(SqlRecord* record) {
    // The pattern of the record overloads that follow: LineOf turns the record into a GridLine,
    // and when it cannot, the call ends without doing anything.
    GridLine line;
    if (LineOf(record, line)) m_Lines.CalcolaQtaVuoti(line);
}

void CDOrdQuotaGrigliaVuoti::CalcolaQtaVuoti() {
    // Without a record the work is left to m_Lines as a whole; CDGrigliaVuoti::DoNrPedane relies
    // on this form before it rebuilds.
    m_Lines.CalcolaQtaVuoti();
}

void CDOrdQuotaGrigliaVuoti::DoQuantity(SqlRecord* record) {
    const TCalicoreDefault* params = GetParameters();
    GridLine line;
    // The pallet setting is tested here as well, so with pallets not managed a changed quantity
    // leaves the pallet columns alone. The short circuit also avoids reading the line in that
    // case.
    if (params && params->PalletManagement && LineOf(record, line)) m_Lines.DoQuantity(line);
}

void CDOrdQuotaGrigliaVuoti::DoNrPedane(SqlRecord* record) {
    GridLine line;
    if (LineOf(record, line)) m_Lines.DoNrPedane(line);
}

void CDOrdQuotaGrigliaVuoti::DoCodicePedana(SqlRecord* record) {
    GridLine line;
    if (LineOf(record, line)) m_Lines.DoCodicePedana(line);
}

void CDOrdQuotaGrigliaVuoti::DoItem(SqlRecord* record) {
    GridLine line;
    if (LineOf(record, line)) m_Lines.DoItem(line);
}

void CDOrdQuotaGrigliaVuoti::DoUnitValue(SqlRecord* record) {
    GridLine line;
    if (LineOf(record, line)) m_Lines.DoUnitValue(line, false);
}

void CDOrdQuotaGrigliaVuoti::CaricaDatiAccisa(SqlRecord* record) {
    GridLine line;
    if (LineOf(record, line)) m_Lines.CaricaDatiAccisa(line);
}

}  // namespace hubparts
