/*
 * Keeps a sales document's advertising movement in step with the document. The three OnExtra
 * methods pass a step of UpdateMngAdvertising to RunExtra, which runs it in a transaction and
 * commits or rolls back. PostAdvMaterial, UpdateAdvMaterial and DeleteAdvMaterial change the
 * movement through AdvMovementPosting, then bring Material_Id in the link row into line with the
 * result. Credit notes also have a budget control row, moved on an edit by OnOkTransaction and
 * deleted by RunExtra. All of this rests on the pointers that OnAttachData sets.
 */
#include "vuvaradezovovuzoviv/salesaddons/CDAdvMoviment.h"

#include <cstdint>
#include <exception>
#include <string>

#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DCreditNote.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTBContext.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/CTransactionScope.h"
#include "tbges/CUpdateManager.h"
#include "tbges/DBTMaster.h"
#include "vuvaradezovovuzoviv/components/ADMAdvMovimentObj.h"
#include "vuvaradezovovuzoviv/dbl/HKLAdvertisingItems.h"
#include "vuvaradezovovuzoviv/dbl/TAdvDocument.h"
#include "vuvaradezovovuzoviv/dbl/TAdvMaterialHead.h"
#include "vuvaradezovovuzoviv/dbl/TBudgetControl.h"
#include "vuvaradezovovuzoviv/dbl/TUBudgetControl.h"
#include "vuvaradezovovuzoviv/dbl/TUBudgetControlByID.h"
#include "vuvaradezovovuzoviv/documents/AdvMovementFill.h"
#include "vuvaradezovovuzoviv/documents/AdvMovementPosting.h"
#include "vuvaradezovovuzoviv/salesaddons/DBTAdvMoviment.h"
#include "vuvaradezovovuzoviv/salesaddons/PactSalesHooksIds.h"
#include "vuvaradezovovuzoviv/salesaddons/UpdateMngAdvertising.h"

namespace pactsaleshooks {

using erp::TSaleDoc;
using erp::TSaleDocDetail;
using pactparts::ADMAdvMovimentObj;

IMPLEMENT_DYNCREATE(CDAdvMoviment, CClientDoc)

namespace {

constexpr const char* kMovementNamespace =
    "Calicore.VuvaradEzovovuzoviv.Documents.MaterialePubblicitario";
// The three failure texts stay untranslated here; RunExtra puts the one it is given through _TB
// when it reports the failure.
constexpr const char* kNotPosted =
    "Il movimento del materiale pubblicitario non è stato registrato correttamente";
constexpr const char* kNotUpdated =
    "Il movimento del materiale pubblicitario non è stato aggiornato correttamente";
constexpr const char* kNotDeleted =
    "Il movimento del materiale pubblicitario non è stato cancellato correttamente";

}  // namespace

// The command is bound before any data is attached, which is why its handler checks m_pDBT first.
CDAdvMoviment::CDAdvMoviment() {
    SetMsgRoutingMode(ROUTE_AFTER_DOCUMENT);
    BeginMessageMap().Command(ID_MATERIALE_PUBBLICITARIO, [this] { OnOpenAdvMaterialDocument(); });
}

CDAdvMoviment::~CDAdvMoviment() = default;

// Without a sales document this still succeeds and leaves the pointers null. The methods that
// make, change or delete the movement use m_pMasterDoc unchecked, so they may run only after a
// successful cast here.
bool CDAdvMoviment::OnAttachData() {
    if (GetMasterDocument())
        TB_ASSERT(GetMasterDocument()->IsKindOf(RUNTIME_CLASS(erp::DSaleDoc)),
                  "CDAdvMoviment::OnAttachData");
    m_pMasterDoc = dynamic_cast<erp::DSaleDoc*>(GetMasterDocument());
    if (!m_pMasterDoc) return true;
    m_pHKLItems = new pacttables::HKLAdvertisingItems;
    AttachHotLink(m_pHKLItems);
    m_pDBT = new DBTAdvMoviment(m_pMasterDoc);
    m_pOperation = new UpdateMngAdvertising(this);
    m_pMasterDoc->GetUpdateManager()->AttachObject(m_pOperation, "");
    if (m_pMasterDoc->GetMaster()) m_pMasterDoc->GetMaster()->Attach(m_pDBT);
    return true;
}

// Only the button depends on these two client documents; the steps that follow a save do not look
// at them.
void CDAdvMoviment::Customize() {
    if (!m_pMasterDoc || m_pMasterDoc->HasClientDocToAttach("DDN") ||
        m_pMasterDoc->HasClientDocToAttach("DNotCollectedReceipt"))
        return;
    AddButton(ID_MATERIALE_PUBBLICITARIO, "IMGSET_OPEN", _TB("Materiale Pubblicitario"));
}

pacttables::TAdvDocument* CDAdvMoviment::GetBxWTestaRecord() const {
    return m_pDBT ? m_pDBT->GetLink() : nullptr;
}

// Which lines make a movement: the rule the movement itself is posted by, on the lines as
// they are being entered, so that the operation is offered when the save will post.

bool CDAdvMoviment::IsAdvertising() const {
    const TSaleDoc* header = m_pMasterDoc ? m_pMasterDoc->GetHeader() : nullptr;
    const erp::DBTSaleDocDetail* lines = m_pMasterDoc ? m_pMasterDoc->GetLinesDBT() : nullptr;
    if (!header || !lines) return false;
    bool advertising = false;
    for (int i = 0; i < lines->GetSize(); ++i) {
        TSaleDocDetail* line = lines->GetDetail(i);
        // FindRecord loads the item's advertising data into the hot link's record, which the next
        // statement reads, so the lookup has to succeed first. A line whose item has no such data
        // cannot make a movement.
        if (!line || m_pHKLItems->FindRecord(&line->Item) != TableReader::FOUND) continue;
        if (pactforms::MakesMovement(*m_pHKLItems->GetRecord(), line->SaleType,
                                     header->DocumentDate))
            advertising = true;
    }
    return advertising;
}

// The movement, made from the document as this save stores it.

void CDAdvMoviment::KeepMaterialId(long materialId) {
    // Sets the field in memory only; 0 means that the document has no movement.
    if (pacttables::TAdvDocument* record = GetBxWTestaRecord())
        record->Material_Id = static_cast<std::int32_t>(materialId);
}

bool CDAdvMoviment::PostAdvMaterial() {
    return UpdateAdvMaterial(true);
}

// The order of the checks decides the result. A movement kept by hand comes first, so neither the
// removal nor the rebuild below reaches it; then a document without advertising lines loses its
// movement; only then does `create` count. An edit with `create` false and no movement so far
// returns true and makes none.
bool CDAdvMoviment::UpdateAdvMaterial(bool create, bool rebuildKept) {
    pactforms::AdvMovementPosting posting(m_pMasterDoc, m_pMasterDoc->GetHeader()->SaleDocId);
    // Read inside the save's transaction: a movement kept by hand since the document was read
    // is the person's all the same.
    if (const long kept = posting.KeptByHand()) return FollowKept(posting, kept, rebuildKept);
    // Without an advertising line left the movement would credit what was not sold.
    if (!posting.IsAdvertising()) {
        // The link is cleared only after the removal has succeeded, otherwise it would forget a
        // movement that is still stored.
        if (!posting.Remove()) return false;
        KeepMaterialId(0);
        return true;
    }
    if (!create && posting.Movements().empty()) return true;
    return Posted(posting);
}

// Can be asked at any time, also without a document. The answer may be out of date by the time of
// the save, so UpdateAdvMaterial asks again inside the transaction.
long CDAdvMoviment::MovementKeptByHand() const {
    const TSaleDoc* header = m_pMasterDoc ? m_pMasterDoc->GetHeader() : nullptr;
    return header ? pactforms::AdvMovementPosting::KeptByHand(m_pMasterDoc, header->SaleDocId) : 0;
}

// A movement kept by hand is the person's: no edit of the document changes it or takes it
// away unasked, whatever the edit changed; only the document's deletion takes it.
bool CDAdvMoviment::FollowKept(pactforms::AdvMovementPosting& posting, long kept, bool rebuild) {
    CDiagnostic* messages = m_pMasterDoc->GetMessages();
    const bool advertising = posting.IsAdvertising();
    // A request to rebuild counts only while an advertising line is left. Without one the movement
    // is kept and the first warning below is given, since there is nothing to rebuild it from.
    if (rebuild && advertising) {
        if (!Posted(posting)) return false;
        messages->Add(cwsprintf(_TB("Il movimento del materiale pubblicitario %ld, inserito a "
                                    "mano, è stato rifatto dal documento, come richiesto.")
                                    .c_str(),
                                kept),
                      CDiagnostic::TYPE_INFO);
        return true;
    }
    // The link takes the kept id only once Keep has succeeded; a failure returns false before any
    // message is added.
    if (!posting.Keep(kept)) return false;
    KeepMaterialId(kept);
    if (!advertising) {
        messages->Add(
            _TB("Il movimento del materiale pubblicitario inserito a mano resta, anche se il "
                "documento non ha più righe di materiale pubblicitario."),
            CDiagnostic::TYPE_WARNING);
        return true;
    }
    messages->Add(cwsprintf(_TB("Il movimento del materiale pubblicitario %ld, inserito a mano, "
                                "resta com'è: per rifarlo dal documento spuntare \"Materiale "
                                "Pubblicitario\" al salvataggio.")
                                .c_str(),
                            kept),
                  CDiagnostic::TYPE_WARNING);
    return true;
}

bool CDAdvMoviment::Posted(pactforms::AdvMovementPosting& posting) {
    // Post returns the movement's id, or 0 on failure, in which case the link keeps its former
    // value.
    const long materialId = posting.Post();
    if (materialId == 0) return false;
    KeepMaterialId(materialId);
    return true;
}

bool CDAdvMoviment::DeleteAdvMaterial() {
    // The id the document was read with is preferred, as the current header may no longer hold it
    // by the time of a deletion; the current header serves when there is no old one or its id is
    // empty.
    const TSaleDoc* old = m_pMasterDoc->GetOldHeader();
    const TSaleDoc& header = old && !old->SaleDocId.IsEmpty() ? *old : *m_pMasterDoc->GetHeader();
    // Every movement that names the document goes, however many an older release left.
    pactforms::AdvMovementPosting posting(m_pMasterDoc, header.SaleDocId);
    if (!posting.Remove()) return false;
    KeepMaterialId(0);
    return true;
}

// The budget year a credit note closes.

bool CDAdvMoviment::FollowBudgetControl() {
    // Success also covers having nothing to do: a document that is no credit note, or a note that
    // no control row names.
    if (!m_pMasterDoc->IsKindOf(RUNTIME_CLASS(erp::DCreditNote))) return true;
    const TSaleDoc* header = m_pMasterDoc->GetHeader();
    pacttables::TUBudgetControlByID control(m_pMasterDoc);
    if (control.FindRecord(header->SaleDocId) != TableReader::FOUND) return true;
    pacttables::TBudgetControl* row = control.GetRecord();
    // The conflict is looked for only when the customer really changes, ignoring case; for the
    // same customer the lookup would find this very row and refuse each save. Moving a note for
    // 2025 from A to B fails if B has a row for 2025, else the row passes to B.
    if (!EqualNoCase(row->Customer.GetString(), header->CustSupp.GetString())) {
        // A second updater, so that the lookup for the new customer does not replace the record
        // `row` points to.
        pacttables::TUBudgetControl other(m_pMasterDoc);
        if (other.FindRecord(header->CustSupp, row->FiscalYear) == TableReader::FOUND) {
            const pacttables::TBudgetControl* closed = other.GetRecord();
            m_pMasterDoc->GetMessages()->Add(
                cwsprintf(_TB("La nota di credito accredita il budget %d del cliente %s: il "
                              "cliente %s ha già la nota di credito %s del budget %d, e un "
                              "cliente riceve una sola nota di credito del budget per anno.")
                              .c_str(),
                          static_cast<int>(row->FiscalYear), row->Customer.GetString().c_str(),
                          header->CustSupp.GetString().c_str(), closed->DocNo.GetString().c_str(),
                          static_cast<int>(row->FiscalYear)),
                CDiagnostic::TYPE_ERROR);
            return false;
        }
    }
    row->Customer = header->CustSupp;
    row->DocNo = header->DocNo;
    // The row's date follows the accounting date, not the document date.
    row->DocDate = header->AccountingDate;
    row->DocType = header->DocumentType;
    return control.UpdateRecord();
}

bool CDAdvMoviment::OnOkTransaction() {
    // A new or deleted note is left alone here; RunExtra takes care of the control row on
    // deletion.
    if (!m_pMasterDoc || m_pMasterDoc->GetFormMode() != CUiDocument::EDIT) return true;
    return FollowBudgetControl();
}

// The steps after the document's save.

bool CDAdvMoviment::RunExtra(Step step, const char* failure, Extra extra) {
    const bool deleting = extra == Extra::DELETING;
    if (!m_pOperation) return false;
    if (!m_pMasterDoc) return true;
    CTransactionScope transaction(*m_pMasterDoc->GetTBContext());
    // If the transaction cannot be opened, no step runs and the user is told that no movement was
    // made.
    if (!transaction.IsOpen()) {
        m_pMasterDoc->Message(
            _TB("Impossibile aprire una nuova transazione.\nDocumento non movimentato"),
            CDiagnostic::TYPE_WARNING);
        return false;
    }
    bool done = true;
    std::string reason;
    try {
        // Deleting a credit note first deletes the control row that names it, which opens the
        // customer's year again. A missing row is no failure. If the deletion of the row fails,
        // the movement step is skipped and everything is rolled back.
        if (deleting && m_pMasterDoc->IsKindOf(RUNTIME_CLASS(erp::DCreditNote))) {
            const TSaleDoc* old = m_pMasterDoc->GetOldHeader();
            const DataLng id = old && !old->SaleDocId.IsEmpty()
                                   ? old->SaleDocId
                                   : m_pMasterDoc->GetHeader()->SaleDocId;
            pacttables::TUBudgetControlByID control(m_pMasterDoc);
            if (control.FindRecord(id) == TableReader::FOUND) done = control.DeleteRecord();
        }
        // An edit or a deletion runs whether ticked or not: a movement never outlives the
        // advertising lines or the document it was made for.
        if (done && (extra != Extra::POSTING ||
                     m_pMasterDoc->GetUpdateManager()->IsChecked(kTagAdvertising)))
            done = (m_pOperation->*step)();
    } catch (const std::exception& error) {
        // A step that throws ends like one that returns false, with the exception's text kept for
        // the messages.
        done = false;
        reason = error.what();
    }
    if (done) return transaction.Commit();
    // The rollback comes before the messages, so what the step had already written is undone when
    // the failure is reported.
    transaction.Rollback();
    CDiagnostic* messages = m_pMasterDoc->GetMessages();
    messages->Add(std::string(74, '_'), CDiagnostic::TYPE_WARNING);
    messages->Add(m_pMasterDoc->ComposeMessageError(_TB(failure)), CDiagnostic::TYPE_WARNING);
    if (!reason.empty()) messages->Add(reason, CDiagnostic::TYPE_WARNING);
    return false;
}

// The only path that asks for the tick: with the operation unticked the step is skipped, `done`
// stays true and the save goes through without a movement.
bool CDAdvMoviment::OnExtraNewTransaction() {
    return RunExtra(&UpdateMngAdvertising::ExtraRegistra, kNotPosted, Extra::POSTING);
}

bool CDAdvMoviment::OnExtraEditTransaction() {
    return RunExtra(&UpdateMngAdvertising::ExtraAggiorna, kNotUpdated, Extra::UPDATING);
}

bool CDAdvMoviment::OnExtraDeleteTransaction() {
    return RunExtra(&UpdateMngAdvertising::ExtraCancella, kNotDeleted, Extra::DELETING);
}

// The toolbar button.

void CDAdvMoviment::OnOpenAdvMaterialDocument() {
    if (!m_pDBT) return;
    // The link row is read again first, so the button follows the movement the document has now
    // and not the one it had when it was opened.
    m_pDBT->Reload(false);
    const DataLng materialId = GetBxWTestaRecord()->Material_Id;
    if (materialId.IsEmpty()) {
        AfxTBMessageBox(_TB("Non c'è un movimento di Materiale pubblicitario associato..."), 0);
        return;
    }
    auto* adm = dynamic_cast<ADMAdvMovimentObj*>(AfxGetTbCmdManager()->RunADMDocument(
        ADMAdvMovimentObj::admADMAdvMovimentObj, "Default", kMovementNamespace));
    if (!adm || !adm->GetDocument()) return;
    // The id must be in the header before BrowseRecord, which uses it to find the movement to
    // show.
    adm->GetHeader()->Material_Id = materialId;
    adm->GetDocument()->BrowseRecord();
    adm->GetDocument()->SetOnlyOneRecord(true);
}

}  // namespace pactsaleshooks
