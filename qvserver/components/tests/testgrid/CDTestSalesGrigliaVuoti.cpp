/*
 * Ties the empties grid to the sales document that hosts it. The document's values are read
 * through a short-lived SaleDocGridData, and the grid's rows are rebuilt from the document's lines
 * before its transaction. Once the document is saved or deleted, the extra transaction hooks bring
 * the stock movements of the empties into line with those rows. Attaching must come first, as it
 * creates the posting object that the hooks test for.
 */
#include "qvserver/components/tests/testgrid/CDTestSalesGrigliaVuoti.h"

#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "qvserver/components/DBTRigheVuoti.h"
#include "qvserver/components/GridLine.h"
#include "qvserver/components/GridLineKind.h"
#include "qvserver/components/SaleDocGridData.h"
#include "qvserver/components/tests/testgrid/CMovimentiVuotiUpdateMng.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TGrigliaVuoti.h"
#include "qvserver/dbl/TGrigliaVuotiDetail.h"
#include "qvserver/dbl/TSaleDocDetailAddOn.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CDocInvocationInfo.h"
#include "tbges/CTBContext.h"

namespace hubparts::testgrid {

using hubtables::TGrigliaVuotiDetail;

IMPLEMENT_DYNCREATE(CDTestSalesGrigliaVuoti, CDGrigliaVuoti)

CDTestSalesGrigliaVuoti::CDTestSalesGrigliaVuoti() = default;

// The update manager owns its operation; the data blocks and lookups are the document's.
CDTestSalesGrigliaVuoti::~CDTestSalesGrigliaVuoti() = default;

// Gives null when the host is not a sales document. GetHeader passes that null on and the rebuild
// stops on it, so callers must allow for it.
erp::DSaleDoc* CDTestSalesGrigliaVuoti::GetSaleDoc() const {
    return dynamic_cast<erp::DSaleDoc*>(m_pServerDocument);
}

erp::TSaleDoc* CDTestSalesGrigliaVuoti::GetHeader() const {
    const erp::DSaleDoc* document = GetSaleDoc();
    return document ? document->GetHeader() : nullptr;
}

// Built afresh at each call, so the getters below answer with what the document holds at that
// moment.
SaleDocGridData CDTestSalesGrigliaVuoti::Data() const {
    return SaleDocGridData(GetSaleDoc());
}

DataStr CDTestSalesGrigliaVuoti::RitornaCustomer() {
    return Data().Customer();
}

DataLng CDTestSalesGrigliaVuoti::RitornaDocument_Id() {
    return Data().DocumentId();
}

DataEnum CDTestSalesGrigliaVuoti::RitornaDocType() {
    // A type set as override wins over the document's own, and zero means that there is none.
    if (m_DocTypeOverride) return DataEnum(m_DocTypeOverride);
    return Data().DocType();
}

DataDate CDTestSalesGrigliaVuoti::RitornaDocDate() {
    return Data().DocDate();
}

DataStr CDTestSalesGrigliaVuoti::RitornaDocNumber() {
    return Data().DocNumber();
}

DataStr CDTestSalesGrigliaVuoti::RitornaTransporter() {
    return Data().Transporter();
}

DataStr CDTestSalesGrigliaVuoti::RitornaStorageVuoti() {
    return Data().EmptiesStorage(GetParameters());
}

bool CDTestSalesGrigliaVuoti::OnAttachData() {
    if (!CDGrigliaVuoti::OnAttachData()) return false;
    CAbstractFormDoc* document = m_pServerDocument;
    if (const CDocInvocationInfo* invocation = document->GetDocInvocationInfo())
        m_pCallerDoc = invocation->GetCallerDocument();
    // A document without a master block stays attached but gets no posting object, which later
    // makes PostsEmpties answer false and the hooks do nothing.
    if (!document->GetMaster()) return true;
    auto* operation = new CMovimentiVuotiUpdateMng;
    document->GetUpdateManager()->AttachObject(operation);
    m_pUpdateMngVuoti = operation;
    // The posting object keeps working on the header and blocks passed here, so this has to follow
    // the base class's attach.
    m_pRegistrazioneVuoti = std::make_unique<RegistrazioneMagazzinoVuoti>(
        document, GetHeader(), GetTestaVuoti(), GetDBTTestaVuoti(), GetDBTRigheVuoti());
    return true;
}

bool CDTestSalesGrigliaVuoti::OnPrepareAuxData() {
    return CDGrigliaVuoti::OnPrepareAuxData();
}

bool CDTestSalesGrigliaVuoti::OnBeforeOkTransaction() {
    // The rows are rebuilt before the base class's own step, so that it works on the new rows. The
    // flag remembers whether a rebuild took place.
    m_bRigheGenerate = GeneraRigheVuoti();
    return CDGrigliaVuoti::OnBeforeOkTransaction();
}

// Rebuild.

int CDTestSalesGrigliaVuoti::GeneraRigheVuoti() {
    // Both this refusal and the one for missing lines come before the old rows are cancelled, so a
    // rebuild that cannot run leaves the grid as it was.
    if (!CanDoRigheVuoti(m_bRebuildLocked ? 1 : 0)) return false;
    erp::DSaleDoc* document = GetSaleDoc();
    erp::DBTSaleDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    if (!lines) return false;
    // The order matters from here on: the old rows go first, then the lines are added, then the
    // manual rows are brought back, and the totals come last because they must cover both kinds.
    CancellaRigheVuoti();
    for (int i = 0; i < lines->GetSize(); ++i) {
        erp::TSaleDocDetail* line = lines->GetDetail(i);
        if (!line || !line->IsStorable()) continue;
        GridLine view = MakeGridLine(*line, line->SaleDocId,
                                     AddOnFieldsOf<hubtables::TSaleDocDetailAddOn>(line));
        IncludiRiga(view, SaleDocLineKind().palletsWithoutContainer);
    }
    RiportaRigheManuali();
    CalcolaTotaliVuoti();
    return true;
}

// Posting after the save.

bool CDTestSalesGrigliaVuoti::PostsEmpties() const {
    // The posting steps use the registration and the parameters without testing them again, so
    // each of the hooks has to ask this first. Nothing is posted here when the parameters keep the
    // empties independent.
    const hubtables::TCalicoreDefault* params = GetParameters();
    return m_pRegistrazioneVuoti && params && !params->IndipendentEmpty;
}

bool CDTestSalesGrigliaVuoti::HasRows(
    const std::function<bool(const TGrigliaVuotiDetail&)>& test) const {
    const DBTRigheVuoti* rows = GetDBTRigheVuoti();
    // A missing block ends the loop at once and counts as having no rows. Rows that would not be
    // stored are passed over, so they cannot cause a movement.
    for (int i = 0; rows && i < rows->GetSize(); ++i) {
        const TGrigliaVuotiDetail* row = rows->GetDetailVuoti(i);
        if (row && row->IsStorable() && test(*row)) return true;
    }
    return false;
}

bool CDTestSalesGrigliaVuoti::InOwnTransaction(const std::function<bool()>& step) {
    return m_pServerDocument->GetTBContext()->Run(step);
}

bool CDTestSalesGrigliaVuoti::PostKind(DWORD kind, bool due, SelVuotiType selection, bool edit) {
    // A kind that is not due still needs work on an edit, since an earlier save may have posted
    // it: if the last one-way row is removed, its movement must be deleted. On a new document
    // there is nothing to delete, and that counts as success.
    if (!due)
        return edit ? m_pRegistrazioneVuoti->DeleteMovimentoVuoti(DataBool(false), selection)
                    : true;
    // The kind has to be set before either call, as the same registration object serves all three
    // kinds in turn.
    m_pRegistrazioneVuoti->SetTipoMovimento(DataEnum(kind));
    return edit ? m_pRegistrazioneVuoti->AggiornaMovimentoVuoti()
                : m_pRegistrazioneVuoti->RegistraMovimentoVuoti();
}

bool CDTestSalesGrigliaVuoti::PostEmpties(bool edit) {
    hubtables::TGrigliaVuoti* testa = GetTestaVuoti();
    const hubtables::TCalicoreDefault* params = GetParameters();
    if (!testa) return false;
    const auto* operation = dynamic_cast<const CMovimentiVuotiUpdateMng*>(m_pUpdateMngVuoti);
    // When the operation says not to post, the movements of all kinds are deleted and the rows are
    // not looked at. Without an operation the posting goes on.
    if (operation && !operation->IsToPost())
        return m_pRegistrazioneVuoti->DeleteMovimentoVuoti(DataBool(false), SEL_VUOTI_ALL);

    const bool oneWay = HasRows([](const TGrigliaVuotiDetail& r) { return r.IsOneWay; });
    testa->l_ContextOneWay = oneWay && params->ContextOneWay;
    // One-way rows are left out here and below because they have a kind of their own: a one-way
    // row with 5 delivered makes the one-way movement due, but not the delivery.
    const bool delivered = HasRows(
        [](const TGrigliaVuotiDetail& r) { return !r.IsOneWay && !r.TotalDeliveredQty.IsEmpty(); });
    const bool returned = HasRows(
        [](const TGrigliaVuotiDetail& r) { return !r.IsOneWay && !r.TotalReturnedQty.IsEmpty(); });
    bool done = PostKind(MOVIMENTO_VUOTI_A_PERDERE, oneWay, SEL_VUOTI_A_PERDERE, edit);
    // The call stands before "&& done" so that it runs even after a failure. Turned round, a
    // failed one-way posting would skip the delivery and the return. The result is true only if
    // all three succeed.
    done = PostKind(MOVIMENTO_VUOTI_CONSEGNA, testa->l_ContextDelivery && delivered,
                    SEL_VUOTI_CONSEGNA, edit) &&
           done;
    done =
        PostKind(MOVIMENTO_VUOTI_RESO, testa->l_ContextReturn && returned, SEL_VUOTI_RESO, edit) &&
        done;
    return done;
}

bool CDTestSalesGrigliaVuoti::OnExtraNewTransaction() {
    // Having nothing to post is a success: false would report a failure to the document.
    if (!PostsEmpties()) return true;
    return InOwnTransaction([this] { return PostEmpties(false); });
}

bool CDTestSalesGrigliaVuoti::OnExtraEditTransaction() {
    if (!PostsEmpties()) return true;
    return InOwnTransaction([this] { return PostEmpties(true); });
}

bool CDTestSalesGrigliaVuoti::OnExtraDeleteTransaction() {
    if (!PostsEmpties()) return true;
    return InOwnTransaction([this] {
        // Neither the rows nor the operation are consulted when the document is deleted: the
        // movements of every kind go.
        return m_pRegistrazioneVuoti->DeleteMovimentoVuoti(DataBool(true), SEL_VUOTI_ALL);
    });
}

}  // namespace hubparts::testgrid
