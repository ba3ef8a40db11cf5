/*
 * Keeps the empties rows of a sales document in step with its lines. The constructor binds line
 * edits, commands and import messages to handlers, which pass line work to the grid's parts and
 * row work to Rebuild. OnAttachData has to come before any posting, as it creates the stock
 * registration and hands the posting operation to the document's update manager. Imports first
 * recalculate the lines, then prepare the record with m_bImporting set, so that what they carried
 * over lasts until the save. The host document is reached through pointers cached in GetSaleDoc,
 * which the header and lines getters share.
 */
#include "qvserver/salesaddons/CDSalesGrigliaVuoti.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <optional>

#include "erp/sales/DBTSaleDoc.h"
#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DCreditNote.h"
#include "erp/sales/DReturnsFromCustomer.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/DSaleInvoice.h"
#include "erp/sales/SalesControlIds.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "qvserver/components/DBTRigheVuoti.h"
#include "qvserver/components/DBTTestaVuoti.h"
#include "qvserver/components/GridLine.h"
#include "qvserver/components/GridLineKind.h"
#include "qvserver/components/RegistrazioneMagazzinoVuoti.h"
#include "qvserver/components/SaleDocGridData.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TGrigliaVuoti.h"
#include "qvserver/dbl/TGrigliaVuotiDetail.h"
#include "qvserver/dbl/TSaleDocDetailAddOn.h"
#include "qvserver/salesaddons/CAccisaEventMng.h"
#include "qvserver/salesaddons/UpdateMngVuoti.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTBContext.h"
#include "tbges/CUpdateManager.h"
#include "tboledb/SqlReadSnapshot.h"

namespace hubsaleshooks {

using hubtables::TCalicoreDefault;
using hubtables::TGrigliaVuoti;
using hubtables::TGrigliaVuotiDetail;
using hubtables::TSaleDocDetailAddOn;

namespace {
constexpr const char* kEmptiesUpdated = "Aggiornata la situazione vuoti.";

// The host's line ids: each field as the grid's column and its twin on the detail form.
constexpr UINT kItemControls[] = {16169, 16172};
constexpr UINT kQuantityControls[] = {16044, 16293, 16038, 16707, 16026, 16710, 16025, 16274};
// The quantity itself, in the grid and on the line's detail form.
constexpr UINT kTypedQuantityControls[] = {16038, 16026};
constexpr UINT kValueControls[] = {16060, 16310, 16028, 16277, 41213, 41212, 41214, 41216};
constexpr UINT kDiscountControls[] = {16030, 16280};
}  // namespace

IMPLEMENT_DYNCREATE(CDSalesGrigliaVuoti, hubparts::CDGrigliaVuoti)

CDSalesGrigliaVuoti::CDSalesGrigliaVuoti() {
    // The bindings capture this and call parts such as m_Lines; those are members, so they are
    // already built when this body runs.
    CCommandMap& map = BeginMessageMap();
    for (UINT id : kItemControls) map.Control(EN_VALUE_CHANGED, id, [this] { OnItemChanged(); });
    for (UINT id : kQuantityControls) {
        const bool typed =
            std::find(std::begin(kTypedQuantityControls), std::end(kTypedQuantityControls), id) !=
            std::end(kTypedQuantityControls);
        // The flag is captured by value because the loop variable is gone when the handler runs:
        // 16038 and 16026 give true, while another id of the list, such as 16044, gives false.
        map.Control(EN_VALUE_CHANGED, id, [this, typed] { OnQuantityChanged(typed); });
    }
    for (UINT id : kValueControls)
        map.Control(EN_VALUE_CHANGED, id, [this] { OnUnitValueChanged(); });
    for (UINT id : kDiscountControls)
        map.Control(EN_VALUE_CHANGED, id, [this] { OnDiscountChanged(); });
    map.Control(EN_VALUE_CHANGED, IDC_LINE_PALLET, [this] { OnCodicePedanaChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_LINE_PALLET_NO, [this] { OnNrPedaneChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_LINE_PALLET_AUTO, [this] { OnPedaneAutoChanged(); })
        .Command(ID_MOV_MAG_CONSEGNA_VUOTI, [this] { OnOpenMovMagConsegnaVuoti(); })
        .Command(ID_MOV_MAG_RESO_VUOTI, [this] { OnOpenMovMagResoClientiVuoti(); })
        .Command(ID_CONTROLLO_PREZZO, [this] { OnControlloPrezzo(); })
        .Command(ID_CONTROLLO_DISCOUNT, [this] { OnControlloDiscount(); })
        .Command(ID_GENERA_RIGHE_VUOTI, [this] { OnGeneraRigheVuoti(); })
        .Command(ID_RECALCULATE_ACCISA, [this] { OnRecalculateAccisa(); })
        .Command(ID_CONTROLLO_SPESE_INCASSO, [this] { OnControlloSpeseIncasso(); })
        .Command(ID_SEDE_CHANGED, [this] { OnSedeChanged(); })
        .Control(EN_VALUE_CHANGED, erp::ids::SaleDocCustomer, [this] { RefreshRows(); })
        .Control(EN_VALUE_CHANGED, erp::ids::SaleDocInventoryReason, [this] { OnInvRsnChanged(); })
        .Command(ID_RICALCOLO_IMPORT_FATTURE, [this] { RicalcoloPerImportazioneFatture(); })
        .Command(ID_RICALCOLO_IMPORT_ORDINE, [this] { RicalcoloPerImportazioneOrdine(); })
        .Command(ID_RICALCOLO_RETURN_CUSTOMER, [this] { RicalcoloPerReturnCustomer(); })
        .Command(ID_RICALCOLO_IMPORT_RFC, [this] { RicalcoloPerImportazioneRFC(); })
        .Command(ID_RICALCOLO_IMPORT_BOLLE, [this] { RicalcoloPerImportBolle(); })
        .Command(ID_RICALCOLO_IMPORT_FTP_ORDINE, [this] { RicalcoloPerImportazioneFTPOrdine(); });
}

// The update manager owns its operation; the data blocks and lookups are the document's.
CDSalesGrigliaVuoti::~CDSalesGrigliaVuoti() = default;

// Host document.

erp::DSaleDoc* CDSalesGrigliaVuoti::GetSaleDoc() const {
    // The cast is made again when the host pointer has changed, or while there is none. The lines
    // and header pointers are dropped with it, so they can't outlive the document they came from.
    // A host that is not a sales document is remembered as null and not cast again.
    if (m_pCastFrom != m_pServerDocument || !m_pServerDocument) {
        m_pCastFrom = m_pServerDocument;
        m_pCastSaleDoc = dynamic_cast<erp::DSaleDoc*>(m_pServerDocument);
        m_pCastLines = nullptr;
        m_pCastHeader = nullptr;
    }
    return m_pCastSaleDoc;
}

// The document's header and lines blocks keep their records for the document's life; asked
// for until the document has them.
erp::TSaleDoc* CDSalesGrigliaVuoti::GetHeader() const {
    // GetSaleDoc has to be called before m_pCastHeader is looked at: it is the call that clears
    // the pointer after a change of host. Reading the cache first could return the previous
    // document's header.
    const erp::DSaleDoc* document = GetSaleDoc();
    if (!m_pCastHeader && document) m_pCastHeader = document->GetHeader();
    return m_pCastHeader;
}

erp::DBTSaleDocDetail* CDSalesGrigliaVuoti::GetLinesDBT() const {
    const erp::DSaleDoc* document = GetSaleDoc();
    // A null block is not kept as an answer: the next call asks the document again, so calls made
    // before the lines exist do no harm to later ones.
    if (!m_pCastLines && document) m_pCastLines = document->GetLinesDBT();
    return m_pCastLines;
}

erp::TSaleDocDetail* CDSalesGrigliaVuoti::GetCurrentLine() const {
    const erp::DBTSaleDocDetail* lines = GetLinesDBT();
    return lines ? lines->GetCurrentDetail() : nullptr;
}

TSaleDocDetailAddOn* CDSalesGrigliaVuoti::AddOnOf(erp::TSaleDocDetail* line) {
    return line ? AddOnFieldsOf<TSaleDocDetailAddOn>(line) : nullptr;
}

// Attach.

bool CDSalesGrigliaVuoti::OnAttachData() {
    // The base's result is what every return below hands back; a missing host or master only cuts
    // the set-up short and does not turn the attach into a failure.
    const bool attached = CDGrigliaVuoti::OnAttachData();
    m_pSaleDocument = m_pServerDocument;
    Attach(new CAccisaEventMng(this));
    if (!m_pSaleDocument) return attached;
    // The module's own layouts and the loan reasons of the browse filters serve a document
    // with a window.
    if (!m_pSaleDocument->IsInUnattendedMode()) {
        m_Interface.SwitchReports();
        m_Interface.ReadLoanReasons();
    }
    // Without a master there is nothing to register for. An existing m_pRegistrazioneVuoti means
    // an earlier attach came this far, and going on would add a second posting operation to the
    // update manager.
    if (!m_pSaleDocument->GetMaster() || m_pRegistrazioneVuoti) return attached;
    m_pRegistrazioneVuoti = std::make_unique<hubparts::RegistrazioneMagazzinoVuoti>(
        m_pSaleDocument, GetHeader(), GetTestaVuoti(), GetDBTTestaVuoti(), GetDBTRigheVuoti());
    // The update manager owns its operation.
    auto* operation = new UpdateMngVuoti(this);
    m_pSaleDocument->GetUpdateManager()->AttachObject(operation, "");
    // A plain pointer kept for look-ups such as GetUpdateMngVuoti; it must not be deleted here,
    // since the update manager does that.
    m_pUpdateMngVuoti = operation;
    return attached;
}

// Rebuild.

int CDSalesGrigliaVuoti::GeneraRigheVuoti() {
    return Rebuild(RebuildKind::EveryLine, nullptr);
}

int CDSalesGrigliaVuoti::RebuildForLine(SqlRecord* line) {
    return Rebuild(RebuildKind::EditedLine, line);
}

int CDSalesGrigliaVuoti::RebuildLineByLine() {
    return Rebuild(RebuildKind::LineByLine, nullptr);
}

// The three public rebuilds meet here and differ only in kind and edited line. The result is 1
// when the rows were rebuilt and 0 when a check stopped it; the checks all stand before the reload
// and the clearing, so a 0 leaves the lines block and the rows unreloaded and uncleared.
int CDSalesGrigliaVuoti::Rebuild(RebuildKind kind, SqlRecord* edited) {
    const erp::TSaleDoc* header = GetHeader();
    erp::DSaleDoc* document = GetSaleDoc();
    const TCalicoreDefault* params = GetParameters();
    if (!header || !document || !params) return 0;
    if (!CanDoRigheVuoti(header->Invoiced ? 1 : 0)) return 0;
    erp::DBTSaleDocDetail* lines = GetLinesDBT();
    if (!lines) return 0;
    // The look-ups of every line on one snapshot: each container and bill read once. An edited
    // line reads what its own look-ups miss alone.
    std::optional<SqlReadSnapshot> snapshot;
    // The optional keeps the snapshot open until the function returns, on the ledger road and on
    // the line-by-line road alike. The host pointer needs no check here, because GetSaleDoc has
    // just returned a document made from it.
    if (kind != RebuildKind::EditedLine)
        snapshot.emplace(m_pServerDocument->GetTBContext()->GetConnection());
    lines->Reload(false);
    const bool palletsWithoutContainer = hubparts::SaleDocLineKind().palletsWithoutContainer;
    // The ledger keeps one row a container: rows divided by document are built line by line.
    if (kind != RebuildKind::LineByLine && !params->IsEmptyDivision) {
        // The ledger asks for each line through the callback, so m_Lines decides how a record
        // becomes a grid line. The last argument is true for EveryLine alone; with EditedLine it
        // is false and the edited record, which may be null, says where to look.
        RebuildThroughLedger(
            *lines,
            [this](SqlRecord* record, hubparts::GridLine& line) {
                return m_Lines.LineOf(record, line);
            },
            palletsWithoutContainer, edited, kind == RebuildKind::EveryLine);
        document->UpdateDataView();
        return 1;
    }
    // Line by line there is no memory of the last rebuild, so the rows are emptied first and each
    // storable line is included anew. Leaving the old rows in place would mix them with the new
    // ones.
    CancellaRigheVuoti();
    for (int i = 0; i < lines->GetSize(); ++i) {
        erp::TSaleDocDetail* pLineDoc = lines->GetDetail(i);
        // A line that can't be had is reported by the assertion and skipped; the remaining lines
        // are still included.
        if (!TB_ASSERT(pLineDoc, "CDSalesGrigliaVuoti::GeneraRigheVuoti")) continue;
        // A row the save will not store is no line of the document.
        if (!pLineDoc->IsStorable()) continue;
        hubparts::GridLine line =
            hubparts::MakeGridLine(*pLineDoc, pLineDoc->SaleDocId, AddOnOf(pLineDoc));
        IncludiRiga(line, palletsWithoutContainer);
    }
    // Manual rows return after the document's lines and before the totals, so that the totals are
    // worked out on the complete grid.
    RiportaRigheManuali();
    CalcolaTotaliVuoti();
    document->UpdateDataView();
    return 1;
}

void CDSalesGrigliaVuoti::OnGeneraRigheVuoti() {
    // The outcome, 1 or 0, is stored for GetRigheGenerate by this command handler;
    // GeneraRigheVuoti itself only returns it.
    m_bRigheGenerate = GeneraRigheVuoti();
}

// Document data.

DataStr CDSalesGrigliaVuoti::RitornaCustomer() {
    // Data() wraps the current sales document at each call, so this and the getters below follow a
    // change of host and keep nothing of their own.
    return Data().Customer();
}

DataLng CDSalesGrigliaVuoti::RitornaDocument_Id() {
    return Data().DocumentId();
}

DataEnum CDSalesGrigliaVuoti::RitornaDocType() {
    return Data().DocType();
}

DataDate CDSalesGrigliaVuoti::RitornaDocDate() {
    return Data().DocDate();
}

DataStr CDSalesGrigliaVuoti::RitornaDocNumber() {
    return Data().DocNumber();
}

DataStr CDSalesGrigliaVuoti::RitornaTransporter() {
    return Data().Transporter();
}

DataStr CDSalesGrigliaVuoti::RitornaStorageVuoti() {
    // The parameters are passed on as they come, null included; DoSedeChanged makes sure they are
    // there before it asks.
    return Data().EmptiesStorage(GetParameters());
}

// Reading the grid.

bool CDSalesGrigliaVuoti::HasRow(bool delivered) {
    const TCalicoreDefault* params = GetParameters();
    // The parameters can switch off a whole side: with ContextDelivery off, a search for
    // deliveries answers false without looking at a row, whatever quantities the grid holds.
    if (!params || !(delivered ? params->ContextDelivery : params->ContextReturn)) return false;
    const TGrigliaVuoti* pTestaVuoti = GetTestaVuoti();
    if (!TB_ASSERT(pTestaVuoti, "CDSalesGrigliaVuoti::HasRow")) return false;
    const int rows = GetDBTRigheVuoti() ? GetDBTRigheVuoti()->GetSize() : 0;
    for (int i = 0; i < rows; ++i) {
        const TGrigliaVuotiDetail* pLineVuoti = GetVuotiDetail(i);
        if (!TB_ASSERT(pLineVuoti, "CDSalesGrigliaVuoti::HasRow")) continue;
        const DataQty& quantity =
            delivered ? pLineVuoti->TotalDeliveredQty : pLineVuoti->TotalReturnedQty;
        // One row is enough, but a one-way container doesn't count. With a one-way row delivering
        // 12 and a returnable row delivering 6, the first is passed over and the second gives
        // true; with the first alone the answer is false.
        if (!quantity.IsEmpty() && !pLineVuoti->IsOneWay) return true;
    }
    return false;
}

int CDSalesGrigliaVuoti::CercaVuotiConsegnati() {
    return HasRow(true) ? 1 : 0;
}

int CDSalesGrigliaVuoti::CercaVuotiResi() {
    return HasRow(false) ? 1 : 0;
}

// The document's mode and type.

bool CDSalesGrigliaVuoti::IsEditMode() const {
    // True in EDIT alone: a document in another form mode, a new one included, gives false, as
    // does a grid without a host.
    return m_pServerDocument && m_pServerDocument->GetFormMode() == CUiDocument::EDIT;
}

bool CDSalesGrigliaVuoti::IsDocType(std::initializer_list<DWORD> types) const {
    const erp::TSaleDoc* header = GetHeader();
    // Without a header no type matches, so a caller can't tell a missing header from a document of
    // another type.
    if (!header) return false;
    for (const DWORD type : types)
        if (header->DocumentType.GetValue() == type) return true;
    return false;
}

UpdateMngVuoti* CDSalesGrigliaVuoti::GetUpdateMngVuoti() const {
    // Null until OnAttachData has created the operation, so callers have to check it, as
    // MovesCustomerStock does.
    return dynamic_cast<UpdateMngVuoti*>(m_pUpdateMngVuoti);
}

bool CDSalesGrigliaVuoti::MovesCustomerStock() const {
    const UpdateMngVuoti* operation = GetUpdateMngVuoti();
    return operation && operation->IsChecked();
}

// A record read or prepared.

bool CDSalesGrigliaVuoti::OnPrepareAuxData() {
    const bool prepared = CDGrigliaVuoti::OnPrepareAuxData();
    // Reading or preparing a record drops what an earlier import carried. The import roads call
    // this method themselves with m_bImporting set, because their carried empties must still be
    // there at the save.
    if (!m_bImporting) m_CarryOver.ForgetCarried();
    TGrigliaVuoti* pTestaVuoti = GetTestaVuoti();
    const TCalicoreDefault* params = GetParameters();
    // Without the grid header or the parameters the answer is false even when the base succeeded,
    // and the storage is left as it was.
    if (!pTestaVuoti || !params) return false;
    if (m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DCreditNote)) ||
        m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DReturnsFromCustomer))) {
        // Credit notes and customer returns deliver nothing: the delivery flag is cleared and
        // locked against typing, while the one-way flag is only cleared. The header's reason is
        // applied after both.
        pTestaVuoti->l_ContextDelivery = false;
        pTestaVuoti->l_ContextDelivery.SetAlwaysReadOnly(true);
        pTestaVuoti->l_ContextOneWay = false;
        m_Lines.ApplyHeaderReason();
    }
    DoSedeChanged();
    return prepared;
}

// Branch change.

void CDSalesGrigliaVuoti::DoSedeChanged() {
    TGrigliaVuoti* pTestaVuoti = GetTestaVuoti();
    if (!pTestaVuoti || !GetParameters()) return;
    // A branch that cannot be read, or has no storage of its own, falls back to the
    // parameters' storage, as the postings' storage does: the storage of a branch typed
    // before would move the wrong yard.
    pTestaVuoti->StoragePhase1 = RitornaStorageVuoti();
}

void CDSalesGrigliaVuoti::OnSedeChanged() {
    DoSedeChanged();
}

void CDSalesGrigliaVuoti::OnGoInBrowseMode() {
    m_Lines.ExciseActsDone();
    CDGrigliaVuoti::OnGoInBrowseMode();
    m_Interface.CheckTabbedActive();
}

// Queries of any block pass through here, and only that of the sales header is narrowed. The
// filters declared on the table here are set in OnModifyDBTPrepareQuery, so the two conditions
// have to stay the same.
void CDSalesGrigliaVuoti::OnModifyDBTDefineQuery(DBTObject* dbt, SqlTable* table) {
    if (dbt && dbt->IsKindOf(RUNTIME_CLASS(erp::DBTSaleDoc)))
        m_Interface.DeclareBrowseFilters(table);
}

void CDSalesGrigliaVuoti::OnModifyDBTPrepareQuery(DBTObject* dbt, SqlTable* table) {
    if (dbt && dbt->IsKindOf(RUNTIME_CLASS(erp::DBTSaleDoc))) m_Interface.SetBrowseFilters(table);
}

bool CDSalesGrigliaVuoti::OnOkDelete() {
    // The base may refuse the deletion; asking it first means that no collected document is
    // released and no excise act forgotten for a document that stays.
    if (!CDGrigliaVuoti::OnOkDelete()) return false;
    // Inside the deletion's transaction: a deletion that fails keeps the marks.
    DeleteCrossDeferredInvoice();
    m_Lines.ForgetExciseActs();
    m_Save.OnOkDelete();
    return true;
}

// Import recalculations.

void CDSalesGrigliaVuoti::RicalcoloPerImportazione(int kind, bool matches) {
    // A document of the wrong class skips the recalculation but still goes through the end of the
    // method, where the import source is cleared and the message may be shown.
    if (matches) {
        SeldocumentType = kind;
        // With 1 the excise is copied from the documents the lines refer to; the user's own
        // recalculation command passes 0.
        RicalcolaAccisa(1);
        BUTTONRicalcolo();
        // Manual empties are carried after BUTTONRicalcolo and before the totals, which then take
        // them in.
        RiportaVuotiManuali(kind);
        CalcolaTotaliVuoti();
        // What was just carried waits for the save.
        m_bImporting = true;
        OnPrepareAuxData();
        m_bImporting = false;
        if (erp::DSaleDoc* document = GetSaleDoc()) document->UpdateDataView();
    }
    // The source named by the loader serves one import; left in place, it would be taken as the
    // source of the next one.
    m_CarryOver.ClearImportSource();
    const TCalicoreDefault* params = GetParameters();
    // VuotiInFattura stands first in the condition, so it is called even when the parameters
    // disable the message.
    if (VuotiInFattura() && params && !params->DisableImportMsg)
        AfxTBMessageBox(kEmptiesUpdated, MB_ICONINFORMATION);
}

void CDSalesGrigliaVuoti::RicalcoloPerImportazioneFatture() {
    // The command is answered by any sales document, so the class is checked here: an invoice
    // loaded into something other than a credit note recalculates nothing.
    RicalcoloPerImportazione(SEL_FATTURA_IN_NOTA_CREDITO,
                             m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DCreditNote)));
}

void CDSalesGrigliaVuoti::RicalcoloPerImportazioneOrdine() {
    // An order can be loaded into any kind of sales document, hence no class check.
    RicalcoloPerImportazione(SEL_ORDINE, true);
}

void CDSalesGrigliaVuoti::RicalcoloPerReturnCustomer() {
    RicalcoloPerImportazione(SEL_BOLLA_IN_RESO,
                             m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DReturnsFromCustomer)));
}

void CDSalesGrigliaVuoti::RicalcoloPerImportBolle() {
    RicalcoloPerImportazione(SEL_BOLLE_IN_FATTURA,
                             m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DSaleInvoice)));
}

void CDSalesGrigliaVuoti::RicalcoloPerImportazioneRFC() {
    // The same class test as for invoices; the kind, 5 instead of 0, is what tells the carry-over
    // that the sources are returns.
    RicalcoloPerImportazione(SEL_RESI_IN_NOTA_CREDITO,
                             m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DCreditNote)));
}

void CDSalesGrigliaVuoti::RicalcoloPerImportazioneFTPOrdine() {
    // A shorter road than RicalcoloPerImportazione: it recalculates, totals and prepares the
    // record, but leaves SeldocumentType, the manual empties and the import source alone and shows
    // no message.
    RicalcolaAccisa(1);
    BUTTONRicalcolo();
    CalcolaTotaliVuoti();
    // Raised around the call for the same reason as in the other imports: OnPrepareAuxData would
    // otherwise forget what was carried.
    m_bImporting = true;
    OnPrepareAuxData();
    m_bImporting = false;
    if (erp::DSaleDoc* document = GetSaleDoc()) document->UpdateDataView();
}

}  // namespace hubsaleshooks
