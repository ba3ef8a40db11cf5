#include "qvserver/salesaddons/SalesGridSave.h"

#include <initializer_list>
#include <vector>

#include "erp/core/HostEnums.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemsGoodsData.h"
#include "erp/items/TRItems.h"
#include "erp/items/TRItemsGoodsData.h"
#include "erp/sales/CUserDefaultInfo.h"
#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DCreditNote.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/DSaleInvoice.h"
#include "erp/sales/SalesControlIds.h"
#include "erp/sales/TRSaleOrdDetails.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "erp/sales/TUserDefaultSales.h"
#include "qvserver/components/DBTRigheVuoti.h"
#include "qvserver/components/EmptiesGridRows.h"
#include "qvserver/components/EmptiesKindColumns.h"
#include "qvserver/components/RegistrazioneMagazzinoVuoti.h"
#include "qvserver/components/RenumberedRows.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TGrigliaVuoti.h"
#include "qvserver/dbl/TGrigliaVuotiDetail.h"
#include "qvserver/dbl/TRCalicoreDefault.h"
#include "qvserver/dbl/TSaleDocDetailAddOn.h"
#include "qvserver/dbl/TSaleOrdDetailsAddOn.h"
#include "qvserver/salesaddons/CDSalesGrigliaVuoti.h"
#include "qvserver/salesaddons/UpdateMngVuoti.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CDocInvocationInfo.h"
#include "tbges/CTBContext.h"
#include "tbges/CTransactionScope.h"
#include "tboledb/SqlConnection.h"

namespace hubsaleshooks {

using hubtables::TCalicoreDefault;
using hubtables::TGrigliaVuoti;
using hubtables::TGrigliaVuotiDetail;
using hubtables::TSaleDocDetailAddOn;

namespace {
constexpr const char* kRule = "================================================================";
constexpr const char* kSeparator =
    "__________________________________________________________________________";
constexpr const char* kNotPosted = "Il movimento dei vuoti non è stato registrato correttamente";
constexpr const char* kNotUpdated = "Il movimento dei vuoti non è stato aggiornato correttamente";
constexpr const char* kNotDeleted = "Il movimento dei vuoti non è stato cancellato correttamente";
// The line calculations count packs in 32 bits; a count at the end of that range is one that
// did not fit (the count from a quantity stops there), and is refused rather than wrapped.
constexpr double kMostPacks = 2147483646.0;
constexpr const char* kTooManyPacks =
    "Riga %d, colonna Packs: %s colli superano il massimo di 2147483646 che una riga può contenere";
constexpr std::initializer_list<DWORD> kStampTypes{erp::enums::SaleDocInvoice,
                                                   erp::enums::SaleDocAccompanyingInvoice,
                                                   erp::enums::SaleDocCreditNote};
}  // namespace

bool SalesGridSave::IsIssued() const {
    const erp::TSaleDoc* header = m_Grid.GetHeader();
    return header && header->Issued;
}

bool SalesGridSave::IsIssueNow() const {
    const erp::DSaleDoc* document = m_Grid.GetSaleDoc();
    return document && document->IsIssuing();
}

bool SalesGridSave::MovesInventory() const {
    const erp::TSaleDoc* header = m_Grid.GetHeader();
    return header && !header->InventoryReason.IsEmpty();
}

int SalesGridSave::AlmenoUnVuoto() {
    m_Grid.m_bRigheGenerate = m_Grid.GeneraRigheVuoti();
    const hubparts::DBTRigheVuoti* rows = m_Grid.GetDBTRigheVuoti();
    if (!rows || rows->GetSize() == 0) return 0;
    return MovesInventory() ? 1 : 0;
}

void SalesGridSave::RefreshFromFulfilment() {
    erp::DSaleDoc* document = m_Grid.GetSaleDoc();
    erp::DBTSaleDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    erp::TRItemsGoodsData goods(m_Grid.m_pServerDocument);
    for (int i = 0; lines && i < lines->GetSize(); ++i) {
        erp::TSaleDocDetail* line = lines->GetDetail(i);
        if (!line) continue;
        if (line->PacksUoM.IsEmpty() && goods.FindRecord(line->Item) == TableReader::FOUND)
            line->PacksUoM = goods.GetRecord()->PacksUoM;
        KeepOrderedQuantity(*line);
        m_Grid.CaricaDatiAccisa(line);
        m_Grid.m_Lines.RecalculateLine(line);
        m_Grid.DoQuantity(line);
        m_Grid.CalcolaQtaVuoti(line, 0);
        m_Grid.DoUnitValue(line, 0);
    }
}

// The carried line starts with its packs automatic: its quantity would be made again of its
// packs, which count whole cases, so a quantity typed by hand that fills no whole case (25
// bottles in cases of 12, half a pallet's cases) would be delivered as the cases it opens.
void SalesGridSave::KeepOrderedQuantity(erp::TSaleDocDetail& line) {
    hubtables::TSaleDocDetailAddOn* extras = m_Grid.AddOnOf(&line);
    if (!extras || line.SaleOrdId.IsEmpty()) return;
    erp::TRSaleOrdDetails orders(m_Grid.m_pServerDocument);
    if (orders.FindRecord(line.SaleOrdId, line.SaleOrdLine) != TableReader::FOUND) return;
    if (const auto* ordered = AddOnFieldsOf<hubtables::TSaleOrdDetailsAddOn>(orders.GetRecord()))
        extras->IsPacksAuto = ordered->IsPacksAuto;
}

void SalesGridSave::ShowStockMessage(const DataStr& text, bool refuse) {
    // Without a window the box is a line of the document's messages.
    AfxTBMessageBox(text.GetString(), refuse ? MB_ICONSTOP : MB_ICONEXCLAMATION);
}

void SalesGridSave::TakeUserDefaults(const TCalicoreDefault& params) {
    erp::TSaleDoc* header = m_Grid.GetHeader();
    // Without a return-on-sale reason no document is one: a document without reason is not.
    if (!header || params.ReturnOnSaleReason.IsEmpty() ||
        !(header->InventoryReason == params.ReturnOnSaleReason))
        return;
    const erp::TUserDefaultSales* defaults = erp::AfxGetUserDefaultInfo()->GetUserDefaultSales();
    if (!defaults ||
        header->ReturnInventoryReason.GetString() == defaults->ReturnInventoryReason.GetString())
        return;
    header->ReturnInventoryReason = defaults->ReturnInventoryReason;
    m_Grid.m_pServerDocument->OnCmdMsg(erp::ids::SaleDocReturnInventoryReason, EN_VALUE_CHANGED);
}

// Before the calculations take them: a line's values out of their declared ranges are
// refused with the line, the column and the range.
bool SalesGridSave::LinesInRange() {
    const erp::DSaleDoc* document = m_Grid.GetSaleDoc();
    const erp::DBTSaleDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    SqlConnection* company = AfxGetDefaultSqlConnection();
    for (int i = 0; company && lines && i < lines->GetSize(); ++i) {
        const erp::TSaleDocDetail* line = lines->GetDetail(i);
        const std::string refusal = line ? company->GetCatalog().RangeRefusal(*line, i + 1) : "";
        if (refusal.empty()) continue;
        m_Grid.m_pServerDocument->GetMessages()->Add(refusal, CDiagnostic::TYPE_ERROR);
        return false;
    }
    return true;
}

// A count the line's table holds may still be one the sales calculations cannot.
bool SalesGridSave::PacksInRange() {
    const erp::DSaleDoc* document = m_Grid.GetSaleDoc();
    const erp::DBTSaleDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    for (int i = 0; lines && i < lines->GetSize(); ++i) {
        const erp::TSaleDocDetail* line = lines->GetDetail(i);
        if (!line || static_cast<double>(line->Packs) <= kMostPacks) continue;
        m_Grid.m_pServerDocument->GetMessages()->Add(
            cwsprintf(kTooManyPacks, i + 1, line->Packs.FormatData().c_str()),
            CDiagnostic::TYPE_ERROR);
        return false;
    }
    return true;
}

bool SalesGridSave::OnBeforeOkTransaction() {
    const TCalicoreDefault* params = m_Grid.GetParameters();
    if (!params || !m_Grid.GetHeader()) return m_Grid.CDGrigliaVuoti::OnBeforeOkTransaction();
    if (!LinesInRange() || !PacksInRange() || !m_Grid.m_Lines.LinesCountTheirPacks()) return false;
    if (m_Grid.m_nFromFulfilment) RefreshFromFulfilment();
    m_Grid.m_Lines.ReloadItemExcise();
    m_Grid.RicalcolaAccisa(0);
    if (const CDocInvocationInfo* invocation = m_Grid.m_pServerDocument->GetDocInvocationInfo())
        m_Grid.m_pCallerDoc = invocation->GetCallerDocument();
    // The collected documents' manual empties go on top of the rows of this document's lines.
    if ((m_Grid.m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DSaleInvoice)) ||
         m_Grid.m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DCreditNote))) &&
        m_Grid.GeneraRigheVuoti())
        m_Grid.RiportaVuotiCollegati();
    m_Grid.m_bRigheGenerate = m_Grid.GeneraRigheVuoti();

    const int mode = m_Grid.m_pServerDocument->GetFormMode();
    if ((mode == CUiDocument::NEW || mode == CUiDocument::EDIT) && params->AutomaticDeposit &&
        !params->DisableDeposit && m_Grid.m_Deposits.IsDepositDocument() &&
        m_Grid.AggiungiCauzioni()) {
        if (params->CalcDepositStamps && m_Grid.IsDocType(kStampTypes))
            m_Grid.AggiungiBolloCauzioni();
        else
            m_Grid.m_Deposits.TakeBackStamp();
        m_Grid.m_Deposits.UpdatePaymentSchedule();
    } else {
        // Deposits or their stamp duty switched off since: what the last save added goes, by
        // its mark, whatever the parameters say now.
        const bool stamp = m_Grid.m_Deposits.TakeBackStamp();
        const bool deposit = m_Grid.m_Deposits.TakeBackDepositLines();
        if (stamp || deposit) m_Grid.m_Deposits.UpdatePaymentSchedule();
    }
    m_Grid.ControlloSpeseIncasso();
    m_Grid.ControlloMagazzinoVuoti();
    TakeUserDefaults(*params);

    if (params->PostBookInvReturn) {
        const DataStr text = m_Grid.ControllaGiacenze();
        if (!text.IsEmpty()) {
            ShowStockMessage(text, true);
            return false;
        }
    }
    if (!params->MsgBookInvReturn) {
        const DataStr text = m_Grid.ControllaGiacenze();
        if (!text.IsEmpty()) ShowStockMessage(text, false);
    }
    WarnOfEmptiesNotPosted();
    if (!m_Grid.m_bRigheGenerate) {
        CDiagnostic* messages = m_Grid.m_pServerDocument->GetMessages();
        for (const char* line : {kRule, "Il Documento è già riepilogato in fattura",
                                 "LA GRIGLIA VUOTI NON VERRA' AGGIORNATA", kRule})
            messages->Add(line, CDiagnostic::TYPE_INFO);
    }
    return m_Grid.CDGrigliaVuoti::OnBeforeOkTransaction();
}

// An empties-only note posts its containers through its inventory reason, as a note of goods
// posts its goods: saved without one, it posts nothing, which the user is told as a note of
// goods tells it, with the field to type.
void SalesGridSave::WarnOfEmptiesNotPosted() {
    if (m_Grid.m_Interface.EmptiesOnlyKind() == SalesGridInterface::EmptiesOnly::None) return;
    const hubparts::DBTRigheVuoti* rows = m_Grid.GetDBTRigheVuoti();
    if (!rows || rows->GetSize() == 0 || MovesInventory()) return;
    m_Grid.m_pServerDocument->GetMessages()->Add(
        "Il documento non ha causale di magazzino: i vuoti non sono movimentati. Indicare la "
        "causale (ERP_SaleDoc_InventoryReason).",
        CDiagnostic::TYPE_WARNING);
}

// A credit note or a return from a customer takes containers back: its one-way rows are no
// delivery of one-way containers, and it posts no one-way entry.
bool SalesGridSave::CercaVuotiPerdere() {
    TGrigliaVuoti* pTestaVuoti = m_Grid.GetTestaVuoti();
    const TCalicoreDefault* params = m_Grid.GetParameters();
    if (!pTestaVuoti || !params) return false;
    const hubparts::DBTRigheVuoti* rows = m_Grid.GetDBTRigheVuoti();
    bool anyOneWay = false;
    bool allOneWay = true;
    for (int i = 0; rows && i < rows->GetSize(); ++i) {
        const TGrigliaVuotiDetail* row = m_Grid.GetVuotiDetail(i);
        if (!row) continue;
        anyOneWay = anyOneWay || row->IsOneWay;
        allOneWay = allOneWay && row->IsOneWay;
    }
    const bool postsOneWay = !m_Grid.IsCreditNote() && !m_Grid.IsReturnDocument();
    return hubparts::DecideOneWayPosting(*pTestaVuoti, anyOneWay, allOneWay, params->ContextOneWay,
                                         postsOneWay);
}

// The rows that name the document's lines by number follow the lines the save renumbers: its
// own, when the save leaves the grid as it was, and those of the documents loaded from it.
void SalesGridSave::FollowRenumberedLines() {
    erp::DSaleDoc* document = m_Grid.GetSaleDoc();
    const erp::TSaleDoc* header = m_Grid.GetHeader();
    const erp::DBTSaleDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    SqlConnection* connection = m_Grid.m_pServerDocument->GetTBContext()->GetConnection();
    hubparts::DBTRigheVuoti* rows = m_Grid.GetDBTRigheVuoti();
    if (!m_Grid.IsEditMode() || !header || !lines || !connection || !rows) return;
    const hubparts::RenumberedRows renumbered(*lines);
    const long id = header->SaleDocId;
    const DWORD type = header->DocumentType.GetValue();
    if (!m_Grid.m_bRigheGenerate) renumbered.FollowOwn(*rows, *connection, id, type);
    renumbered.FollowElsewhere(*connection, id, type);
}

// The host numbers a note at its save: cleared, an unissued note would be stored without a
// number, so it keeps it.
void SalesGridSave::ClearUnissuedNumber() {}

bool SalesGridSave::OnOkTransaction() {
    // Whatever an earlier, failed save moved went with its transaction.
    m_Grid.m_Stock.ForgetProvisional();
    if (!TB_ASSERT(m_Grid.GetTestaVuoti(), "pTestaVuoti")) return false;
    if (!m_Grid.m_CarryOver.ScriviFlagInvoiced()) return false;
    FollowRenumberedLines();
    ClearUnissuedNumber();
    if (!m_Grid.MovesCustomerStock()) {
        WriteDownEntriesNoLongerPosted();
        return true;
    }
    // Inside the save's transaction: a save that fails takes it back with everything else.
    m_Grid.m_Stock.MoveProvisionally(m_Grid.IsEditMode());
    if ((IsIssued() || IsIssueNow()) && m_Grid.GetDBTRigheVuoti()->GetSize() > 0 &&
        m_Grid.m_pRegistrazioneVuoti)
        m_Grid.m_pRegistrazioneVuoti->SetDocumentoGestoreMessaggio(m_Grid.m_pServerDocument);
    return true;
}

// A stored document saved again without its empties postings (its reason cleared, the operation
// unticked): the entries its earlier saves posted are written down to delete, and the header no
// longer names them, in the save's own transaction, so that the extra step deletes them, or the
// next run when the program stops in between. What an interrupted earlier save still owed goes.
void SalesGridSave::WriteDownEntriesNoLongerPosted() {
    const UpdateMngVuoti* operation = m_Grid.GetUpdateMngVuoti();
    const erp::DSaleDoc* document = m_Grid.GetSaleDoc();
    const erp::TSaleDoc* stored = document ? document->GetOldHeader() : nullptr;
    TGrigliaVuoti* testa = m_Grid.GetTestaVuoti();
    if (!m_Grid.IsEditMode() || !operation || operation->IsSkippedForThisSave() || !stored ||
        !testa)
        return;
    m_Grid.m_Stock.SettleDue();
    std::vector<long> posted;
    for (const DWORD kind : {hubparts::MOVIMENTO_VUOTI_CONSEGNA, hubparts::MOVIMENTO_VUOTI_RESO,
                             hubparts::MOVIMENTO_VUOTI_A_PERDERE}) {
        const hubparts::EmptiesKindColumns columns = hubparts::ColumnsOfKind(*testa, kind);
        if (columns.id->IsEmpty()) continue;
        posted.push_back(static_cast<long>(*columns.id));
        columns.id->Clear();
        columns.date->Clear();
    }
    if (!posted.empty()) m_Grid.m_Stock.MarkEntriesToDelete(posted, stored->CustSupp.GetString());
}

bool SalesGridSave::InSavepoint(const std::function<bool()>& step) {
    return m_Grid.m_pServerDocument->GetTBContext()->Run(step);
}

bool SalesGridSave::InExtraTransaction(const std::function<bool()>& step, const char* failure) {
    CTransactionScope transaction(*m_Grid.m_pServerDocument->GetTBContext());
    if (!transaction.IsOpen()) {
        m_Grid.m_pServerDocument->Message(kNoTransaction);
        return false;
    }
    ClearUnissuedNumber();
    const bool done = step();
    // Done, the document owes nothing; failed, it still owes its postings, which the next run
    // tries again.
    if (done) m_Grid.m_Stock.SettleDue();
    if (!done) {
        CDiagnostic* messages = m_Grid.m_pServerDocument->GetMessages();
        messages->Add(kSeparator, CDiagnostic::TYPE_WARNING);
        messages->Add(failure, CDiagnostic::TYPE_WARNING);
    }
    // The postings went back in their own savepoint: what stays is the stock's correction and
    // the mark that they are due.
    return transaction.Commit() && done;
}

bool SalesGridSave::OnExtraNewTransaction() {
    UpdateMngVuoti* operation = m_Grid.GetUpdateMngVuoti();
    const bool done = !operation || InExtraTransaction(
                                        [this, operation] {
                                            if (operation->IsChecked())
                                                return operation->ExtraRegistra();
                                            m_Grid.m_Stock.UndoProvisionalStock();
                                            return true;
                                        },
                                        kNotPosted);
    // The save is committed: the copy shows what was stored.
    m_Grid.m_Interface.AnswerPrintRequest();
    return done;
}

bool SalesGridSave::OnExtraEditTransaction() {
    const bool done = ExtraEditPostings();
    m_Grid.m_Interface.AnswerPrintRequest();
    return done;
}

bool SalesGridSave::ExtraEditPostings() {
    UpdateMngVuoti* operation = m_Grid.GetUpdateMngVuoti();
    // Left out of a save made again for another module's sake: the postings stay as they are.
    if (!operation || operation->IsSkippedForThisSave()) return true;
    return InExtraTransaction(
        [this, operation] {
            if (operation->IsChecked()) return operation->ExtraAggiorna();
            m_Grid.m_Stock.UndoProvisionalStock();
            return InSavepoint([this] { return m_Grid.m_Stock.DeleteEntriesWrittenDown(); });
        },
        kNotUpdated);
}

bool SalesGridSave::DeletesEmpties() {
    if (!m_Grid.GetUpdateMngVuoti() || !m_Grid.m_pTRCalicoreDefault) return false;
    // The deleting batch writes its choice just before it runs.
    m_Grid.m_pTRCalicoreDefault->FindRecord();
    const TCalicoreDefault* params = m_Grid.GetParameters();
    return params && (!m_Grid.m_pServerDocument->IsInUnattendedMode() || params->IsDeleteVuoti);
}

void SalesGridSave::OnOkDelete() {
    const TGrigliaVuoti* pTestaVuoti = m_Grid.GetTestaVuoti();
    if (!pTestaVuoti || !DeletesEmpties()) return;
    m_Grid.m_Stock.MarkEntriesToDelete(
        {static_cast<long>(pTestaVuoti->Delivery_Id), static_cast<long>(pTestaVuoti->Return_Id),
         static_cast<long>(pTestaVuoti->OneWay_Id)},
        m_Grid.RitornaCustomer().GetString());
}

bool SalesGridSave::OnExtraDeleteTransaction() {
    UpdateMngVuoti* operation = m_Grid.GetUpdateMngVuoti();
    if (!operation || !DeletesEmpties()) return true;
    return InExtraTransaction(
        [this, operation] {
            return InSavepoint([this, operation] {
                return operation->ExtraCancella() && m_Grid.m_Stock.DeleteEntriesWrittenDown();
            });
        },
        kNotDeleted);
}

}  // namespace hubsaleshooks
