/*
 * Keeps the loan contract in step with its sales document. The work is done by a contracts
 * document run in the background and held by Contracts, which closes it at the end of its scope.
 * For a delivery note, the post, update and delete methods create, rebuild or remove the contract
 * found by the note's id. For a customer return, the same three methods set or clear return dates
 * on the contracts of the notes its goods came with. OnOkTransaction must read the stored return
 * lines before the save overwrites them, because an edit first undoes those and then applies the
 * current ones.
 */
#include "rizezudu/salesaddons/CDVenditaContratto.h"

#include <algorithm>
#include <memory>
#include <string>

#include "erp/core/TCustSupp.h"
#include "erp/core/TRCustSupp.h"
#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DDN.h"
#include "erp/sales/DReturnsFromCustomer.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "rizezudu/components/ADMContrattiObj.h"
#include "rizezudu/dbl/HKLArticoliRizezudu.h"
#include "rizezudu/dbl/TContractDetail.h"
#include "rizezudu/dbl/TContracts.h"
#include "rizezudu/dbl/TFreeLoanDefault.h"
#include "rizezudu/dbl/TRContractDocId.h"
#include "rizezudu/dbl/TRFreeLoanDefault.h"
#include "rizezudu/inventoryaddons/LoanTransaction.h"
#include "rizezudu/salesaddons/UpdateMngContrattoRizezudu.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/CUpdateManager.h"
#include "tbges/DBTSlaveBuffered.h"
#include "tbges/TableReader.h"
#include "tboledb/DerivedRow.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlSession.h"
#include "tboledb/SqlTable.h"
#include "tbwoormviewer/CWoormInfo.h"

namespace lendsaleshooks {

using erp::DSaleDoc;
using erp::TSaleDoc;
using lendparts::ADMContrattiObj;
using lendstockhooks::IsLoanReason;
using lendtables::TContractDetail;
using lendtables::TContracts;

IMPLEMENT_DYNCREATE(CDVenditaContratto, CClientDoc)

namespace {

constexpr const char* kContractsNamespace = "Calicore.Rizezudu.Documents.Contratti";
constexpr const char* kContractReport = "Report.Calicore.Rizezudu.ContrattoRizezudu";
constexpr const char* kMsgContractNotPosted =
    "Il contratto di rizezudu non è stato registrato correttamente";
constexpr const char* kMsgContractNotUpdated =
    "Il contratto di rizezudu non è stato aggiornato correttamente";
constexpr const char* kMsgContractNotDeleted =
    "Il contratto di rizezudu non è stato cancellato correttamente";

// The contract made for a note; null when it has none.
std::unique_ptr<TContracts> ContractOf(CAbstractFormDoc* document, const DataLng& docId) {
    // A document not yet numbered, or a return line that refers to no note, has no contract to
    // look for.
    if (docId.IsEmpty()) return nullptr;
    lendtables::TRContractDocId reader(document);
    if (reader.FindRecord(docId) != TableReader::FOUND) return nullptr;
    // The record is copied out because the reader is local and ends with this function.
    auto contract = std::make_unique<TContracts>();
    *contract = *reader.GetRecord();
    return contract;
}

// The header is returned when every line is, on the latest of their dates.
// The return its lines give a contract: returned when every line is, on the latest of their
// return dates.
void ReturnOfLines(ADMContrattiObj& contracts, DataBool& returned, DataDate& date) {
    DataDate latest;
    // A contract without lines is not returned, so the flag starts as false when there is no first
    // line.
    bool all = contracts.GetRiga(0) != nullptr;
    for (int i = 0; const TContractDetail* line = contracts.GetRiga(i); ++i) {
        if (line->ReturnDate.IsEmpty())
            all = false;
        else if (latest.IsEmpty() || latest < line->ReturnDate)
            latest = line->ReturnDate;
    }
    // Lines returned on 3 and 10 May give true and 10 May. If a third line has no date, the result
    // is false and the date is cleared, even though the latest date was found.
    returned = all;
    if (all)
        date = latest;
    else
        date.Clear();
}

void HeaderFollowsLines(ADMContrattiObj& contracts) {
    TContracts* header = contracts.GetTesta();
    // The header's own fields are passed by reference, so they are overwritten here; callers first
    // make sure that the return was not entered by hand.
    ReturnOfLines(contracts, header->IsRendered, header->ReturnDate);
}

// What a person did on the contract in its window, as recorded then.
DerivedRow::Acts ActsOnContract(CAbstractFormDoc* document, const TContracts& contract) {
    SqlSession* session = document ? document->GetUpdatableSqlSession() : nullptr;
    SqlConnection* company = session ? session->GetSqlConnection() : nullptr;
    if (!company) return {};
    const DerivedRow columns = DerivedRow::DeclaredFor(TContracts::GetStaticName());
    return columns.ActsOn(*company, columns.KeyOf(contract));
}

// Whether a person returned the contract by hand: its return is then the person's, and the
// returns of its goods no longer make it.
bool ReturnedByHand(const DerivedRow::Acts& acts) {
    // Any one of the three signs is enough, so typing just the date already protects the header
    // from being recomputed.
    return acts.Did(DerivedRow::Act::Returned) || acts.TypedColumn("IsRendered") ||
           acts.TypedColumn("ReturnDate");
}

}  // namespace

// The contracts document run without a window for one piece of work, closed when this goes.
class CDVenditaContratto::Contracts {
public:
    explicit Contracts(CAbstractFormDoc* caller) {
        ADMObj* adm = AfxGetTbCmdManager()->RunADMDocument(
            ADMContrattiObj::admADMContrattiObj, "BackGround", kContractsNamespace, caller);
        // A document of another type is closed at once, since the destructor closes only what
        // m_pContracts holds. Get then returns null, and callers must test it before Edit, which
        // uses the pointer unchecked.
        m_pContracts = dynamic_cast<ADMContrattiObj*>(adm);
        if (adm && !m_pContracts) AfxGetTbCmdManager()->CloseADMDocument(adm);
    }
    ~Contracts() {
        if (m_pContracts) AfxGetTbCmdManager()->CloseADMDocument(m_pContracts);
    }
    // A copy would close the same document a second time.
    Contracts(const Contracts&) = delete;
    Contracts& operator=(const Contracts&) = delete;

    ADMContrattiObj* Get() const { return m_pContracts; }
    // The contract loaded for change (or fetched for deletion).
    bool Edit(const DataLng& contractId, bool fetch = false) {
        // The id goes into the header first, as the key by which either call finds the contract.
        m_pContracts->GetTesta()->Contract_Id = contractId;
        return fetch ? m_pContracts->ADMFetchDocument() : m_pContracts->ADMEditDocument();
    }

private:
    ADMContrattiObj* m_pContracts = nullptr;
};

CDVenditaContratto::CDVenditaContratto() {
    SetMsgRoutingMode(ROUTE_BEFORE_DOCUMENT);
}

// Defined here, where TFreeLoanDefault is complete: the header only declares it, and the
// unique_ptr member needs the full type to destroy it.
CDVenditaContratto::~CDVenditaContratto() = default;

bool CDVenditaContratto::OnAttachData() {
    if (GetMasterDocument())
        TB_ASSERT(GetMasterDocument()->IsKindOf((DSaleDoc::GetThisClass())),
                  "CDVenditaContratto::OnAttachData");
    m_pServerDoc = dynamic_cast<DSaleDoc*>(GetMasterDocument());
    if (!TB_ASSERT(m_pServerDoc, "m_pMasterDoc")) return true;
    // The parameters exist from here on even when no row is found; they then hold the defaults of
    // a new record. They are read once, so a later change to the stored row is not seen by this
    // document.
    m_pParams = std::make_unique<lendtables::TFreeLoanDefault>();
    lendtables::TRFreeLoanDefault reader(m_pServerDoc);
    if (reader.FindRecord() == TableReader::FOUND) *m_pParams = *reader.GetRecord();
    m_pHKLArticoli = new lendtables::HKLArticoliRizezudu;
    AttachHotLink(m_pHKLArticoli);
    // The operation works back through this object. It stays null when the master was rejected
    // above, which is why the OnExtra methods test it first.
    m_pOperation = new UpdateMngContrattoRizezudu(this);
    m_pServerDoc->GetUpdateManager()->AttachObject(m_pOperation, "");
    if (m_pServerDoc->IsKindOf(erp::DDN::GetThisClass()))
        m_pServerDoc->ChangeReports("Calicore.Rizezudu.Documents.DeliveryNotes");
    return true;
}

bool CDVenditaContratto::IsReturnFromCustomer() const {
    return m_pServerDoc && m_pServerDoc->IsKindOf(erp::DReturnsFromCustomer::GetThisClass());
}

bool CDVenditaContratto::IsRizezudu() const {
    const TSaleDoc* header = m_pServerDoc ? m_pServerDoc->GetHeader() : nullptr;
    if (!header || !m_pParams) return false;
    const lendtables::TFreeLoanDefault& p = *m_pParams;
    // The document's own reason may match the delivery or the return reason, while its separate
    // return reason is compared with the return one only.
    if (!IsLoanReason(p.DeliveryReason, header->InventoryReason) &&
        !IsLoanReason(p.ReturnReason, header->InventoryReason) &&
        !IsLoanReason(p.ReturnReason, header->ReturnInventoryReason))
        return false;
    const erp::DBTSaleDocDetail* lines = m_pServerDoc->GetLinesDBT();
    for (int i = 0; lines && i < lines->GetSize(); ++i) {
        erp::TSaleDocDetail* line = lines->GetDetail(i);
        // One lent item is enough. AddContrattoRizezuduDetail picks its lines with this same
        // lookup, so the two must change together.
        if (line && m_pHKLArticoli->FindRecord(&line->Item) == TableReader::FOUND) return true;
    }
    return false;
}

// The lines of an edited return as stored: the save writes the edited ones only after this.
bool CDVenditaContratto::OnOkTransaction() {
    // Emptied at each save, so goods read for an earlier edit cannot be taken back again by a
    // later one.
    m_StoredGoods.clear();
    if (m_pServerDoc && IsReturnFromCustomer() && m_pServerDoc->GetFormMode() == CUiDocument::EDIT)
        m_StoredGoods = StoredGoods();
    return true;
}

std::vector<CDVenditaContratto::ReturnedGood> CDVenditaContratto::StoredGoods() const {
    std::vector<ReturnedGood> goods;
    const DataLng& id = m_pServerDoc->GetHeader()->SaleDocId;
    if (id.IsEmpty()) return goods;
    erp::TSaleDocDetail row;
    SqlTable table(&row, m_pServerDoc->GetReadOnlySqlSession());
    table.Open();
    // This reads the database and not the lines in memory, which already hold the user's changes.
    table.SelectAll();
    table.AddFilterKey(row.SaleDocId, "P1", id);
    table.Query();
    for (; !table.IsEOF(); table.MoveNext())
        goods.push_back({row.ReferenceDocId, row.Item, row.SerialNo});
    return goods;
}

// The counterpart of StoredGoods: the lines as they stand in the open document, with the same
// three fields, so either list can go to ChiudiContrattoRizezuduDetail.
std::vector<CDVenditaContratto::ReturnedGood> CDVenditaContratto::CurrentGoods() const {
    std::vector<ReturnedGood> goods;
    const erp::DBTSaleDocDetail* lines = m_pServerDoc->GetLinesDBT();
    for (int i = 0; lines && i < lines->GetSize(); ++i)
        if (const erp::TSaleDocDetail* line = lines->GetDetail(i))
            goods.push_back({line->ReferenceDocId, line->Item, line->SerialNo});
    return goods;
}

bool CDVenditaContratto::OnExtraNewTransaction() {
    if (!m_pOperation) return false;
    // Run is called even when the operation is not ticked, with a null step in that case.
    return m_pOperation->Run(
        m_pOperation->IsTicked() ? &LoanUpdateMngObject::ExtraRegistra : nullptr,
        kMsgContractNotPosted);
}

bool CDVenditaContratto::OnExtraEditTransaction() {
    if (!m_pOperation) return false;
    if (m_pOperation->IsTicked())
        return m_pOperation->Run(&LoanUpdateMngObject::ExtraAggiorna, kMsgContractNotUpdated);
    // Still a loan note, or left out of a save made again for another module's sake.
    if (IsRizezudu() || m_pOperation->IsSkippedForThisSave()) return true;
    // The document was edited so that it is no longer a loan: the contract, or the return dates,
    // made by an earlier save must go, although no operation is ticked.
    return lendstockhooks::InLoanTransaction(
        m_pServerDoc, [this] { return DeleteContrattoRizezudu(); },
        m_pServerDoc->ComposeMessageError(_TB(kMsgContractNotUpdated)));
}

bool CDVenditaContratto::OnExtraDeleteTransaction() {
    if (!m_pOperation) return false;
    // Without a window nobody can tick the operation, so the choice comes from the loan
    // parameters, where the deletion wizard writes it before its run. As they are read on attach,
    // the choice applies to documents opened after that.
    const bool work = m_pServerDoc->IsInUnattendedMode() ? m_pParams && m_pParams->DeleteContratti
                                                         : m_pOperation->IsTicked();
    return m_pOperation->Run(work ? &LoanUpdateMngObject::ExtraCancella : nullptr,
                             kMsgContractNotDeleted);
}

// What a contract takes from its note; on an edit of the note it follows it again, while what
// is kept on the contract by hand (expiry, notes, disabled, return) stays.
void CDVenditaContratto::AddContrattoRizezuduHead(ADMContrattiObj& contracts) const {
    const TSaleDoc& doc = *m_pServerDoc->GetHeader();
    TContracts* header = contracts.GetTesta();
    header->Customer = doc.CustSupp;
    header->ContractDate = doc.DocumentDate;
    // The name is cleared when the customer is not found, or an edited contract would keep the
    // name of its former customer.
    erp::TRCustSupp customer(m_pServerDoc);
    if (customer.FindRecord(doc.CustSuppType, doc.CustSupp) == TableReader::FOUND)
        header->CompName = customer.GetRecord()->CompanyName;
    else
        header->CompName.Clear();
    header->Doc_Id = doc.SaleDocId;
    header->DocNo = doc.DocNo;
    header->DocDate = doc.DocumentDate;
}

bool CDVenditaContratto::AddContrattoRizezuduDetail(ADMContrattiObj& contracts) const {
    const erp::DBTSaleDocDetail* lines = m_pServerDoc->GetLinesDBT();
    for (int i = 0; lines && i < lines->GetSize(); ++i) {
        erp::TSaleDocDetail* line = lines->GetDetail(i);
        // Ordinary goods are left out: a note with five lines, two of them lent, gives a contract
        // of two rows.
        if (!line || m_pHKLArticoli->FindRecord(&line->Item) != TableReader::FOUND) continue;
        TContractDetail* row = contracts.AddRiga();
        if (!row) continue;
        row->Contract_Id = contracts.GetTesta()->Contract_Id;
        row->Item = line->Item;
        row->Description = line->Description;
        row->UoM = line->UoM;
        row->Qty = line->Qty;
        row->IdNumber = line->SerialNo;
        row->UnitValue = line->UnitValue;
        row->LineAmount = line->TaxableAmount;
    }
    return true;
}

void CDVenditaContratto::RemoveContrattoRizezuduDetail(ADMContrattiObj& contracts) const {
    contracts.GetDBTDetail()->RemoveAll();
}

bool CDVenditaContratto::NewContract(Contracts& contracts) {
    ADMContrattiObj& adm = *contracts.Get();
    if (!adm.ADMNewDocument()) return false;
    AddContrattoRizezuduHead(adm);
    AddContrattoRizezuduDetail(adm);
    if (!adm.ADMSaveDocument()) return false;
    // The result is ignored on purpose: false only means that no print was requested, and the
    // contract is already saved.
    LanciaStampaContratto();
    return true;
}

bool CDVenditaContratto::PostContrattoRizezudu() {
    const TSaleDoc& header = *m_pServerDoc->GetHeader();
    if (header.SaleDocId.IsEmpty()) return true;
    if (IsReturnFromCustomer()) return ChiudiContrattoRizezuduDetail(CurrentGoods(), true);
    // A note that already has its contract is left alone, so posting twice does not make a second
    // one.
    if (ContractOf(m_pServerDoc, header.SaleDocId)) return true;
    Contracts contracts(m_pServerDoc);
    return contracts.Get() && NewContract(contracts);
}

bool CDVenditaContratto::UpdateContrattoRizezudu() {
    const TSaleDoc& header = *m_pServerDoc->GetHeader();
    if (header.SaleDocId.IsEmpty()) return true;
    // The stored goods are undone before the current ones are applied. If the return held serials
    // S1 and S2 and now holds only S1, both dates are cleared and S1 is dated again, which leaves
    // S2 on loan. A failure in the first pass skips the second.
    if (IsReturnFromCustomer())
        return ChiudiContrattoRizezuduDetail(m_StoredGoods, false) &&
               ChiudiContrattoRizezuduDetail(CurrentGoods(), true);
    const std::unique_ptr<TContracts> contract = ContractOf(m_pServerDoc, header.SaleDocId);
    Contracts contracts(m_pServerDoc);
    if (!contracts.Get()) return false;
    // A note that became a loan only with this edit has no contract yet and gets one now.
    if (!contract) return NewContract(contracts);
    ADMContrattiObj& adm = *contracts.Get();
    if (!contracts.Edit(contract->Contract_Id)) return false;
    // A return typed on the contract's header is the person's: the lines no longer make it.
    const bool returnTyped = ReturnedByHand(ActsOnContract(m_pServerDoc, *adm.GetTesta()));
    AddContrattoRizezuduHead(adm);
    // A good lent again under the same serial keeps the return it had.
    struct Returned {
        DataStr item, idNumber;
        DataDate date;
    };
    // The returns have to be collected before the lines are removed, because the rebuilt lines
    // come from the note, which knows nothing of them.
    std::vector<Returned> returns;
    for (int i = 0; const TContractDetail* line = adm.GetRiga(i); ++i)
        if (!line->ReturnDate.IsEmpty())
            returns.push_back({line->Item, line->IdNumber, line->ReturnDate});
    RemoveContrattoRizezuduDetail(adm);
    AddContrattoRizezuduDetail(adm);
    for (int i = 0; TContractDetail* line = adm.GetRiga(i); ++i) {
        const auto same = std::find_if(returns.begin(), returns.end(), [line](const Returned& r) {
            return r.item == line->Item && r.idNumber == line->IdNumber;
        });
        if (same == returns.end()) continue;
        line->ReturnDate = same->date;
        // Each kept return is used once. With two lines of the same item and no serial, one of
        // them returned, only the first rebuilt line gets the date back and the other stays open.
        returns.erase(same);
    }
    // This comes after the dates are restored, since the header is computed from them; earlier it
    // would find all the rebuilt lines open.
    if (!returnTyped) HeaderFollowsLines(adm);
    if (!adm.ADMSaveDocument()) return false;
    LanciaStampaContratto();
    return true;
}

bool CDVenditaContratto::DeleteContrattoRizezudu() {
    const TSaleDoc* old = m_pServerDoc->GetOldHeader();
    // The old header is preferred when it carries an id; otherwise the current one identifies the
    // note.
    const TSaleDoc& header = old && !old->SaleDocId.IsEmpty() ? *old : *m_pServerDoc->GetHeader();
    if (header.SaleDocId.IsEmpty()) return true;
    // An edited return no longer a loan document takes back the returns its stored lines made.
    if (IsReturnFromCustomer())
        return ChiudiContrattoRizezuduDetail(
            m_pServerDoc->GetFormMode() == CUiDocument::EDIT ? m_StoredGoods : CurrentGoods(),
            false);
    const std::unique_ptr<TContracts> contract = ContractOf(m_pServerDoc, header.SaleDocId);
    // A note that never had a contract has nothing to delete, which counts as success.
    if (!contract) return true;
    Contracts contracts(m_pServerDoc);
    // Here the contract is fetched and not opened for change, as the deletion below requires.
    if (!contracts.Get() || !contracts.Edit(contract->Contract_Id, true)) return false;
    // A note that no longer lends its goods leaves a contract a person worked on: it stays,
    // and the save says so; the note's deletion takes it.
    if (m_pServerDoc->GetFormMode() == CUiDocument::EDIT &&
        ActsOnContract(m_pServerDoc, *contracts.Get()->GetTesta()).Any()) {
        // The user is told through a warning, and the true that follows lets the save of the note
        // go on.
        m_pServerDoc->GetMessages()->Add(
            cwsprintf(_TB("Il contratto %s non è più dato dal documento: resta, perché vi sono "
                          "dati inseriti a mano.")
                          .c_str(),
                      contract->ContractNo.GetString().c_str()),
            CDiagnostic::TYPE_WARNING);
        return true;
    }
    // The contract goes with its note, and what a person did on it with the contract.
    if (SqlSession* session = m_pServerDoc->GetUpdatableSqlSession();
        session && session->GetSqlConnection())
        DerivedRow::DeclaredFor(TContracts::GetStaticName())
            .Forget(*session->GetSqlConnection(),
                    {std::to_string(static_cast<long>(contract->Doc_Id))});
    return contracts.Get()->ADMDeleteDocument();
}

bool CDVenditaContratto::ChiudiContrattoRizezuduDetail(const std::vector<ReturnedGood>& goods,
                                                       bool returned) {
    const DataDate& date = m_pServerDoc->GetHeader()->DocumentDate;
    // Each good opens, saves and closes its contract before the next one starts. Two goods from
    // the same note therefore load that contract twice, and the second pass finds the date that
    // the first one saved.
    for (const ReturnedGood& good : goods) {
        const std::unique_ptr<TContracts> contract = ContractOf(m_pServerDoc, good.docId);
        // Goods that came with no loan note are passed over, so a return may mix lent and ordinary
        // goods.
        if (!contract || contract->Contract_Id.IsEmpty()) continue;
        Contracts contracts(m_pServerDoc);
        if (!contracts.Get() || !contracts.Edit(contract->Contract_Id)) return false;
        ADMContrattiObj& adm = *contracts.Get();
        for (int i = 0; TContractDetail* line = adm.GetRiga(i); ++i) {
            // Item and serial must both match; the other lines of the contract keep their dates.
            if (line->Item != good.item || line->IdNumber != good.idNumber) continue;
            if (returned)
                line->ReturnDate = date;
            else
                line->ReturnDate.Clear();
        }
        // The header is recomputed once the lines have changed. Clearing one date on a fully
        // returned contract makes the header open again, unless a person entered its return.
        if (!ReturnedByHand(ActsOnContract(m_pServerDoc, *adm.GetTesta()))) HeaderFollowsLines(adm);
        if (!adm.ADMSaveDocument()) return false;
    }
    return true;
}

bool CDVenditaContratto::LanciaStampaContratto() {
    // Returns never print a contract, and the parameters must ask for printing.
    if (IsReturnFromCustomer() || !m_pParams || !m_pParams->PrintContract) return false;
    if (!IsLoanReason(m_pParams->DeliveryReason, m_pServerDoc->GetHeader()->InventoryReason))
        return false;
    SqlSession* session = m_pServerDoc->GetUpdatableSqlSession();
    SqlConnection* connection = session ? session->GetSqlConnection() : nullptr;
    if (!connection) return false;
    // The contract is saved inside the note's transaction: it is printed once that is committed,
    // and a commit that fails prints nothing. A note closed by then is printed no more.
    erp::DSaleDoc* note = m_pServerDoc;
    // The callback captures the note's address and not this object. Until the address is found
    // among the open documents it is only compared, never followed, because the note may be gone
    // by then.
    connection->OnCommit([note] {
        CTbCommandManager* manager = AfxGetTbCmdManager();
        if (!manager) return;
        const auto& open = manager->GetOpenDocuments();
        if (std::none_of(open.begin(), open.end(),
                         [note](const auto& d) { return d.get() == note; }))
            return;
        // The run takes the description over.
        auto info = std::make_unique<CWoormInfo>();
        info->AddReport(kContractReport);
        manager->RunWoormReport(info.release(), note, 0, 1);
    });
    // True means that the print is waiting for the commit, not that it has been made.
    return true;
}

DataBool CDVenditaContratto::RitornaContratto(DataStr& ContractNo, DataDate& ContractDate,
                                              DataDate& ExpirationDate, DataDate& ReturnDate,
                                              DataMon& TotContract, DataBool& IsRendered,
                                              DataBool& IsDisabled, DataStr& Notes) const {
    const TSaleDoc* header = m_pServerDoc ? m_pServerDoc->GetHeader() : nullptr;
    // False is kept for a missing document; a note without a contract gives true, so a caller
    // tells the two results apart by the arguments or by RitornaContractID.
    if (!header) return false;
    const std::unique_ptr<TContracts> contract = ContractOf(m_pServerDoc, header->SaleDocId);
    if (!contract) return true;
    ContractNo = contract->ContractNo;
    ContractDate = contract->ContractDate;
    ExpirationDate = contract->ExpirationDate;
    ReturnDate = contract->ReturnDate;
    TotContract = contract->TotContract;
    IsRendered = contract->IsRendered;
    IsDisabled = contract->IsDisabled;
    Notes = contract->Notes;
    return true;
}

DataLng CDVenditaContratto::RitornaContractID() const {
    const TSaleDoc* header = m_pServerDoc ? m_pServerDoc->GetHeader() : nullptr;
    if (!header) return 0;
    const std::unique_ptr<TContracts> contract = ContractOf(m_pServerDoc, header->SaleDocId);
    // Zero stands both for no document and for no contract. The contract is looked up again on
    // each call, so the answer follows the last save.
    return contract ? contract->Contract_Id : DataLng(0);
}

}  // namespace lendsaleshooks
