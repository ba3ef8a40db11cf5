/*
 * Lists the lent goods standing at one customer branch and turns the ticked ones into a sale,
 * using documents opened without a window and direct updates of the loan movements.
 * RiempiListaRizezudu fills m_pList, whose rows carry the tick and later the line and id of the
 * note. EseguiDDT checks the ticks and the inventory reasons, then runs GeneraDDT, SegnaVenduti
 * and GeneraMovimentoDiMagazzino in that order inside one transaction. The order matters: the
 * first stage sets m_NumeroDDT, m_DataDDT and each ticked row's DocLine and Doc_Id, which the
 * other two write to the database. A failed stage puts the rows' values back, while a commit
 * empties the list and sets m_bEseguito.
 */
#include "rizezudu/batchdocuments/BDWizardRizezudu.h"

#include <exception>
#include <utility>
#include <vector>

#include "erp/core/HKLCustSupp.h"
#include "erp/core/HKLCustSuppBranches.h"
#include "erp/core/HostEnums.h"
#include "erp/core/TRCustSupp.h"
#include "erp/inventory/ADMTransactionsInventoryObj.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "erp/inventory/TInventoryReasons.h"
#include "erp/inventory/TRInventoryReasons.h"
#include "erp/items/TItem.h"
#include "erp/items/TRItems.h"
#include "erp/sales/ADMSaleDocObj.h"
#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "erp/sales/TSaleDocShipping.h"
#include "rizezudu/batchdocuments/DBTRizezuduList.h"
#include "rizezudu/batchdocuments/LendBatchesIds.h"
#include "rizezudu/components/ADMMovimentiRizezuduObj.h"
#include "rizezudu/dbl/TBranchPlants.h"
#include "rizezudu/dbl/TFreeLoanDefault.h"
#include "rizezudu/dbl/TRBranchPlants.h"
#include "rizezudu/dbl/TRFreeLoanDefault.h"
#include "rizezudu/dbl/TUFreeLoanMovBranch.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTBContext.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/CTransactionScope.h"
#include "tbges/NothingDone.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlTable.h"

namespace lendbatches {

IMPLEMENT_DYNCREATE(BDWizardRizezudu, CAbstractFormDoc)

using lendtables::TFreeLoanMoviments;

namespace {

// A document run without a window for one step of the sale, closed when this goes.
template <class Adm>
class Guidato {
public:
    // The command manager hands back a generic ADMObj. One of another type than Adm is closed at
    // once, because m_pAdm stays null and the destructor would not close it.
    Guidato(const char* admClass, const char* ns, CAbstractFormDoc* caller) {
        ADMObj* adm = AfxGetTbCmdManager()->RunADMDocument(admClass, "BackGround", ns, caller);
        m_pAdm = dynamic_cast<Adm*>(adm);
        if (adm && !m_pAdm) AfxGetTbCmdManager()->CloseADMDocument(adm);
    }
    // Closing here covers each way out of a stage, early returns and exceptions included, so the
    // stages hold no closing code of their own.
    ~Guidato() {
        if (m_pAdm) AfxGetTbCmdManager()->CloseADMDocument(m_pAdm);
    }
    // Two holders of one document would close it twice, so copying is ruled out.
    Guidato(const Guidato&) = delete;
    Guidato& operator=(const Guidato&) = delete;
    Adm* operator->() const { return m_pAdm; }
    Adm& operator*() const { return *m_pAdm; }
    // Test the holder before using -> or *, since neither checks for a document that failed to
    // open.
    explicit operator bool() const { return m_pAdm != nullptr; }

private:
    Adm* m_pAdm = nullptr;
};

}  // namespace

BDWizardRizezudu::BDWizardRizezudu() {
    SetBatch();
    m_Cliente.SetUpperCase();
    m_Sede.SetUpperCase();
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_WR_CLIENTE, [this] { OnCustomerChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_WR_SEDE, [this] { OnBranchChanged(); });
}

BDWizardRizezudu::~BDWizardRizezudu() = default;

bool BDWizardRizezudu::OnAttachData() {
    // The window's own title, which the page shown completes.
    SetFormTitle(_TB("Genera DDT"));
    // The list belongs to this object through the unique_ptr, while the two hot links are kept as
    // plain pointers that this class does not delete. Both links must be attached before a
    // customer change arrives, because OnCustomerChanged uses m_pHKLSede untested.
    m_pList = std::make_unique<DBTRizezuduList>(this);
    m_pHKLCliente = static_cast<erp::HKLCustSupp*>(AttachHotLink(new erp::HKLCustSupp));
    m_pHKLCliente->SetSelCustSupp(0);
    m_pHKLSede =
        static_cast<erp::HKLCustSuppBranches*>(AttachHotLink(new erp::HKLCustSuppBranches));
    InizializeSelections();
    return true;
}

// The wizard moves with its own buttons only.
bool BDWizardRizezudu::OnInitDocument() {
    for (const UINT button : {33143u, 33144u, 0u}) DeleteButton(button);
    return true;
}

// Customer, branch and list are left alone. The date is only a starting value: GeneraDDT replaces
// it with the date of the saved note.
void BDWizardRizezudu::InizializeSelections() {
    m_Emetti = true;
    m_Movimenta = true;
    m_Stampa = true;
    m_DataDDT = AfxGetApplicationDate();
}

// The branch link is narrowed to the customer before the search, so that a branch code is looked
// up among this customer's branches. The key is then rebuilt whether or not the branch was found.
void BDWizardRizezudu::OnCustomerChanged() {
    m_pHKLSede->SetCustSupp(DataEnum(erp::enums::CustSuppCustomer), m_Cliente);
    m_pHKLSede->FindRecord(&m_Sede);
    OnBranchChanged();
}

// The key is a plain join with no separator, so different pairs can give the same text: customer
// "AB" with branch "1C" and customer "AB1" with branch "C" both give "AB1C". Queries on it
// therefore need the two codes as well wherever the pair matters.
void BDWizardRizezudu::OnBranchChanged() {
    m_CustomerBranch = m_Cliente.GetString() + m_Sede.GetString();
}

void BDWizardRizezudu::Rifiuta(const std::string& text) {
    AfxTBMessageBox(text, MB_OK | MB_ICONSTOP);
    GetMessages()->Add(text, CDiagnostic::TYPE_ERROR);
}

bool BDWizardRizezudu::RiempiListaRizezudu() {
    // Emptied before the checks, so a refused customer leaves no goods of the previous one on the
    // page.
    m_pList->RemoveAll();
    erp::TRCustSupp clienti(this);
    if (m_Cliente.IsEmpty() || clienti.FindRecord(DataEnum(erp::enums::CustSuppCustomer),
                                                  m_Cliente) != TableReader::FOUND) {
        Rifiuta(_TB("Cliente inesistente: ") + m_Cliente.GetString());
        return false;
    }
    // Rebuilt here so that the filter below matches the two codes even if no control event came
    // before this call.
    OnBranchChanged();
    TFreeLoanMoviments movimento;
    SqlTable table(&movimento, GetUpdatableSqlSession());
    table.Open(false);
    table.SelectAll();
    table.AddFilterKey(movimento.IsRendered, "R", DataBool(false));
    table.AddFilterKey(movimento.CustomerBranch, "B", m_CustomerBranch);
    // The key alone may be another customer's branch's too.
    table.AddFilterKey(movimento.Customer, "C", m_Cliente);
    table.AddFilterKey(movimento.Branch, "S", m_Sede);
    const std::string azione = table.GetColumnName(movimento.FreeLoanAction);
    // The same column is compared with two values, which takes two placeholders and so two
    // parameters, A1 and A2. Deliveries and inventory movements count as goods at the branch; the
    // return movements that PostMovimentoRizezudu writes carry another action and do not come up
    // for sale.
    table.SetFilter("(" + azione + " = ? OR " + azione + " = ?)");
    table.AddParam("A1", movimento.FreeLoanAction);
    table.AddParam("A2", movimento.FreeLoanAction);
    table.SetParamValue("A1", DataEnum(lendtables::kFreeLoanDelivery));
    table.SetParamValue("A2", DataEnum(lendtables::kFreeLoanInventory));
    table.AddSortColumn(movimento.Line);
    table.Query();
    for (; !table.IsEOF(); table.MoveNext()) {
        auto* riga = dynamic_cast<TRizezuduList*>(m_pList->AddRecord());
        if (!riga) break;
        // The table refills the one bound record at each MoveNext, so its values are copied into
        // the list row before moving on. Only the movement part of the row is assigned; the tick
        // belongs to the list row itself and is set apart.
        static_cast<TFreeLoanMoviments&>(*riga) = movimento;
        riga->Sel = false;
    }
    table.Close();
    const std::string nothing =
        cwsprintf(_TB("Nessun bene in comodato presso il cliente %s, sede %s: nessun bene da "
                      "vendere.")
                      .c_str(),
                  m_Cliente.GetString().c_str(), m_Sede.GetString().c_str());
    if (!NothingDone(*GetMessages(), m_pList->GetSize(), nothing)) return true;
    AfxTBMessageBox(nothing, MB_OK | MB_ICONSTOP);
    return false;
}

// Stops at the first ticked good; an empty list gives false.
bool BDWizardRizezudu::CheckSelezioni() const {
    for (int i = 0; i < m_pList->GetSize(); ++i)
        if (m_pList->GetDetail(i)->Sel) return true;
    return false;
}

// The result is dropped here: the outcome is read from the messages and from IsEseguito.
void BDWizardRizezudu::OnBatchExecute() {
    EseguiDDT();
}

bool BDWizardRizezudu::EseguiDDT() {
    GetMessages()->ClearMessages();
    // After a committed run the list is empty, so a repeated call would be refused for lack of
    // ticks. Answering true instead lets the wizard finish and issues no second note.
    if (m_bEseguito) return true;
    if (!CheckSelezioni()) {
        Rifiuta(_TB("Selezionare almeno un bene da vendere."));
        return false;
    }
    // Both reasons are proved here, before anything is written, because GeneraDDT and
    // AggiungiTesta read the same parameters again without testing the result.
    lendtables::TRFreeLoanDefault parametri(this);
    if (parametri.FindRecord() != TableReader::FOUND ||
        parametri.GetRecord()->SellReason.IsEmpty() ||
        parametri.GetRecord()->ReturnReason.IsEmpty()) {
        Rifiuta(_TB("Attenzione!! Default non caricati"));
        return false;
    }
    // A reason the company lacks would issue a note that moves no goods.
    erp::TRInventoryReasons causali(this);
    for (const DataStr* causale :
         {&parametri.GetRecord()->SellReason, &parametri.GetRecord()->ReturnReason})
        if (causali.FindRecord(*causale) != TableReader::FOUND) {
            Rifiuta(_TB("Causale di magazzino inesistente: ") + causale->GetString());
            return false;
        }
    CTransactionScope transaction(*GetTBContext());
    if (!transaction.IsOpen()) {
        Rifiuta(_TB("Impossibile aprire una nuova transazione."));
        return false;
    }
    // The list keeps what it showed when the run fails.
    std::vector<std::pair<int, long>> prima;
    // The saved values are matched to the goods by position. That holds because no stage adds or
    // removes rows: the list is emptied only after the commit.
    for (int i = 0; i < m_pList->GetSize(); ++i)
        prima.emplace_back(m_pList->GetDetail(i)->DocLine, m_pList->GetDetail(i)->Doc_Id);
    bool fatto = false;
    try {
        // The && chain stops at the first stage that fails, and an exception leaves fatto false,
        // so both kinds of failure reach the same restore below. Leaving without Commit then keeps
        // the partial work from being stored.
        fatto = GeneraDDT() && SegnaVenduti() && GeneraMovimentoDiMagazzino();
    } catch (const std::exception& e) {
        Rifiuta(e.what());
    }
    if (!fatto) {
        for (int i = 0; i < m_pList->GetSize(); ++i) {
            m_pList->GetDetail(i)->DocLine = prima[static_cast<size_t>(i)].first;
            m_pList->GetDetail(i)->Doc_Id =
                static_cast<std::int32_t>(prima[static_cast<size_t>(i)].second);
        }
        m_NumeroDDT.Clear();
        return false;
    }
    if (!transaction.Commit()) {
        Rifiuta(_TB("DDT non registrato."));
        return false;
    }
    AfxTBMessageBox(_TB("DDT registrato correttamente!!.."), MB_OK);
    GetMessages()->Add(_TB("DDT registrato correttamente!!..") + " " + m_NumeroDDT.GetString(),
                       CDiagnostic::TYPE_INFO);
    // Done only once the commit has succeeded, so that a failed run can be tried again with the
    // same ticks.
    m_pList->RemoveAll();
    m_bEseguito = true;
    return true;
}

bool BDWizardRizezudu::GeneraDDT() {
    Guidato<erp::ADMSaleDocObj> ddt(erp::ADMSaleDocObj::admADMSaleDocObj,
                                    "ERP.Sales.Documents.DeliveryNotes", nullptr);
    if (!ddt || !ddt->ADMNewDocument()) {
        Rifiuta(_TB("DDT non registrato: impossibile aprire i Documenti di Trasporto."));
        return false;
    }
    ddt->SetConfirmOperations(1);
    // The page's three options go in the first, third and fourth places as 1 or 0. With Emetti and
    // Stampa ticked and Movimenta not, the call begins 1, 0, 0, 1.
    ddt->SetOperations(m_Emetti ? 1 : 0, 0, m_Movimenta ? 1 : 0, m_Stampa ? 1 : 0, 0, 0, 0, 1, 0, 0,
                       0);
    lendtables::TRFreeLoanDefault parametri(this);
    parametri.FindRecord();
    erp::TSaleDoc* testa = ddt->GetHeader();
    ddt->SetAutomaticNumbering(true);
    // Each value is written before the call that reacts to it. The branch comes after
    // DoCustomerChanged and the reason after both calls, so that whatever these fill in for the
    // customer cannot replace them.
    testa->CustSupp = m_Cliente;
    ddt->DoCustomerChanged();
    ddt->GetShipping()->Branch = m_Sede;
    ddt->DoDocShipToChanged();
    testa->InventoryReason = parametri.GetRecord()->SellReason;

    erp::TRItems articoli(this);
    for (int i = 0; i < m_pList->GetSize(); ++i) {
        TRizezuduList* bene = m_pList->GetDetail(i);
        if (!bene->Sel) continue;
        erp::TSaleDocDetail* riga = ddt->AddaLine();
        if (!riga) {
            Rifiuta(_TB("DDT non registrato: impossibile aggiungere una riga."));
            return false;
        }
        riga->Item = bene->Item;
        // The item is applied before quantity and serial number are written, so its defaults
        // cannot overwrite them. DoQuantityChanged follows once both are in place.
        ddt->DoItemChanged(riga);
        riga->Qty = bene->Qty;
        riga->SerialNo = bene->IdNumber;
        ddt->DoQuantityChanged(riga, 0, 0, 0);
        // The item's base price is a fallback for a line still without a price after the item and
        // quantity steps; an item not found leaves it empty. CalculateLine comes last so that it
        // works on the final price.
        if (riga->UnitValue.IsEmpty() && articoli.FindRecord(bene->Item) == TableReader::FOUND)
            riga->UnitValue = articoli.GetRecord()->BasePrice;
        ddt->CalculateLine(riga, 1, 0);
    }
    if (!ddt->ADMSaveDocument()) {
        // The document's own messages are copied now, because the holder closes the document on
        // return.
        GetMessages()->Copy(*ddt->GetDocument()->GetMessages());
        Rifiuta(_TB("DDT non registrato."));
        return false;
    }
    // Read back after the save, since the note is numbered automatically. The return entry takes
    // its number and dates from these two members, and testa is usable only while ddt is open.
    m_NumeroDDT = testa->DocNo;
    m_DataDDT = testa->DocumentDate;
    // The note's lines follow the ticked goods in order.
    const erp::DBTSaleDocDetail* righe = ddt->GetLinesDBT();
    int n = 0;
    for (int i = 0; i < m_pList->GetSize(); ++i) {
        TRizezuduList* bene = m_pList->GetDetail(i);
        if (!bene->Sel) continue;
        const erp::TSaleDocDetail* riga = righe ? righe->GetDetail(n++) : nullptr;
        bene->DocLine = riga ? static_cast<int>(riga->Line) : 0;
        bene->Doc_Id = testa->SaleDocId;
    }
    return true;
}

// A good's movement is found again by its entry line, item and serial: the note's own loan
// posting may have renumbered the branch's movements.
bool BDWizardRizezudu::SegnaVenduti() {
    // Begins with a space because it is appended to the notes the movement already has.
    const std::string nota = _TB(" Bene venduto con DDT Nr. ") + m_NumeroDDT.GetString() +
                             _TB(" del ") + m_DataDDT.FormatData();
    for (int i = 0; i < m_pList->GetSize(); ++i) {
        const TRizezuduList* bene = m_pList->GetDetail(i);
        if (!bene->Sel) continue;
        TFreeLoanMoviments movimento;
        SqlTable table(&movimento, GetUpdatableSqlSession());
        table.Open(true);
        table.SelectAll();
        // The columns are held by reference, so the loop below can bind them to the query. The
        // temporary DataBool(false) lives as long as the array because the aggregate is
        // initialized with braces; giving the struct a constructor would end that.
        const struct {
            DataObj& column;
            const DataObj& value;
            const char* name;
        } chiave[] = {{movimento.CustomerBranch, bene->CustomerBranch, "B"},
                      {movimento.EntryId, bene->EntryId, "E"},
                      {movimento.InvEntryLine, bene->InvEntryLine, "L"},
                      {movimento.Item, bene->Item, "I"},
                      {movimento.IdNumber, bene->IdNumber, "N"},
                      {movimento.FreeLoanAction, bene->FreeLoanAction, "A"},
                      {movimento.IsRendered, DataBool(false), "R"}};
        for (const auto& c : chiave) {
            table.AddFilterColumn(c.column);
            table.AddParam(c.name, c.column);
            table.SetParamValue(c.name, c.value);
        }
        table.Query();
        // IsRendered is part of the key, so a good already sold or returned since the list was
        // filled is not found. One such good refuses the whole run, not just its own line.
        if (table.IsEOF()) {
            Rifiuta(_TB("Movimento non più disponibile per il bene ") + bene->Item.GetString() +
                    " " + bene->IdNumber.GetString());
            return false;
        }
        // Edit must come before the fields change and Update after, as the record bound to the
        // table is what gets written.
        table.Edit();
        movimento.IsRendered = true;
        movimento.SellLine = bene->DocLine;
        movimento.SellId = bene->Doc_Id;
        movimento.SellNotes = movimento.SellNotes.GetString() + nota;
        table.Update();
        table.Close();
    }
    return true;
}

// Builds and saves one return entry for all the ticked goods, stamps the branch on it, then posts
// a return movement for each good.
bool BDWizardRizezudu::GeneraMovimentoDiMagazzino() {
    Guidato<erp::ADMTransactionsInventoryObj> entrata(
        erp::ADMTransactionsInventoryObj::admADMTransactionsInventoryObj,
        "ERP.Inventory.Documents.InventoryEntries", this);
    if (!entrata || !entrata->ADMNewDocument()) {
        Rifiuta(_TB("Reso non registrato correttamente!!.."));
        return false;
    }
    AggiungiTesta(*entrata);
    // Holds the entry line number of each ticked good in list order, for the posting loop at the
    // end.
    std::vector<int> righe;
    for (int i = 0; i < m_pList->GetSize(); ++i)
        if (m_pList->GetDetail(i)->Sel)
            righe.push_back(AddInventoryLine(*entrata, *m_pList->GetDetail(i)));
    if (!entrata->ADMSaveDocument()) {
        GetMessages()->Copy(*entrata->GetDocument()->GetMessages());
        Rifiuta(_TB("Reso non registrato correttamente!!.."));
        return false;
    }
    // Taken by value after the save, so each posting below gets the same header whatever happens
    // to the open entry document.
    const erp::TInventoryEntries testa = *entrata->GetHeader();
    lendtables::TUFreeLoanMovBranch sede(this);
    // An entry with no branch record is left as it is, and the run goes on.
    if (sede.FindRecord(testa.EntryId, false) == TableReader::FOUND) {
        sede.GetRecord()->MovimenBranch = m_Sede;
        sede.UpdateRecord();
    }
    // The returns are recorded once the entry stands.
    size_t n = 0;
    for (int i = 0; i < m_pList->GetSize(); ++i) {
        const TRizezuduList* bene = m_pList->GetDetail(i);
        // n moves only for ticked goods, because the && skips righe[n++] for the others. With only
        // the third of three goods ticked, that good reads righe[0]. The first posting that fails
        // ends the stage and with it the run.
        if (bene->Sel && !PostMovimentoRizezudu(testa, righe[n++], *bene)) return false;
    }
    return true;
}

void BDWizardRizezudu::AggiungiTesta(erp::ADMTransactionsInventoryObj& entrata) {
    lendtables::TRFreeLoanDefault parametri(this);
    parametri.FindRecord();
    erp::TInventoryEntries* testa = entrata.GetHeader();
    testa->Reason = parametri.GetRecord()->ReturnReason;
    // The code is put in the entry's reason record as well before DoReasonChanged is called, so
    // that header and reason record agree when the presets are applied.
    entrata.GetReasonRecord()->Reason = testa->Reason;
    // What the reason presets for an entry, as the entry's window applies it.
    entrata.DoReasonChanged(1);
    testa->CustSuppType = DataEnum(erp::enums::InventoryCustSuppCustomer);
    testa->CustSupp = m_Cliente;
    // Number and date come from the note saved by GeneraDDT, which ties the entry to the sale.
    // They are written after the presets so that these cannot replace them.
    testa->DocumentDate = m_DataDDT;
    testa->PostingDate = m_DataDDT;
    testa->DocNo = m_NumeroDDT;
    testa->Notes = _TB("Reso per vendita Bene");
    erp::TRInventoryReasons causali(this);
    if (causali.FindRecord(testa->Reason) != TableReader::FOUND) return;
    const erp::TInventoryReasons& causale = *causali.GetRecord();
    // Storages and the phase 2 specificator follow the reason. Phase 1 is set to the customer
    // below, whatever specificator the reason has for it.
    testa->Storage = causale.Storage;
    testa->StoragePhase1 = causale.StoragePhase1;
    testa->StoragePhase2 = causale.StoragePhase2;
    testa->SpecificatorTypePhase2 = causale.SpecificatorTypePhase2;
    testa->SpecificatorPhase2 = causale.SpecificatorPhase2;
    // The goods come back from the customer.
    testa->SpecificatorTypePhase1 = DataEnum(erp::enums::SpecificatorCustomer);
    testa->SpecificatorPhase1 = m_Cliente;
}

int BDWizardRizezudu::AddInventoryLine(erp::ADMTransactionsInventoryObj& entrata,
                                       const TRizezuduList& bene) {
    // Asked for before the line is added, so that the new line does not affect the number it is
    // given.
    const int numero = entrata.GetNextLineNo();
    erp::TInventoryEntriesDetail* riga = entrata.AddLine();
    if (!riga) return 0;
    riga->EntryId = entrata.GetHeader()->EntryId;
    riga->PostingDate = entrata.GetHeader()->DocumentDate;
    riga->Line = numero;
    riga->Item = bene.Item;
    erp::TRItems articoli(this);
    const bool trovato = articoli.FindRecord(bene.Item) == TableReader::FOUND;
    // An item that is not found is passed on as null. Quantity and serial number are written after
    // this call, so that it cannot overwrite them.
    entrata.DoItemChanged(trovato ? articoli.GetRecord() : nullptr, riga, false);
    riga->Qty = bene.Qty;
    entrata.DoQuantityChanged(riga, 0);
    riga->IdNumber = bene.IdNumber;
    // The number is read from the line itself, so the caller gets what the line really holds. It
    // ends up in the return movement's InvEntryLine, one of the fields by which SegnaVenduti
    // identifies a movement.
    return riga->Line;
}

bool BDWizardRizezudu::PostMovimentoRizezudu(const erp::TInventoryEntries& entrata, int rigaEntrata,
                                             const TRizezuduList& bene) {
    lendtables::TRBranchPlants impiantiSede(this);
    // A branch without a plants record has nowhere to record the return, which counts as success
    // and does not stop the sale.
    if (impiantiSede.FindRecord(m_CustomerBranch) != TableReader::FOUND) return true;
    Guidato<lendparts::ADMMovimentiRizezuduObj> impianti(
        lendparts::ADMMovimentiRizezuduObj::admADMMovimentiRizezuduObj,
        "Calicore.Rizezudu.Documents.ImpiantiSede", nullptr);
    if (!impianti) return false;
    // The key has to be in the header before ADMEditDocument, which opens the branch's existing
    // record by it.
    impianti->GetHeader()->CustomerBranch = m_CustomerBranch;
    if (!impianti->ADMEditDocument()) return false;
    impianti->SetAzioneRizezudu(DataEnum(lendtables::kFreeLoanReturn));
    const lendtables::TBranchPlants* testa = impianti->GetHeader();
    TFreeLoanMoviments* movimento = impianti->AddaLine();
    if (!movimento) return false;
    movimento->Line = impianti->GetMovementNo();
    movimento->FreeLoanAction = DataEnum(lendtables::kFreeLoanReturn);
    // Customer and branch codes are taken from the plants' own header, so the new movement agrees
    // with the record it is added to.
    movimento->CustomerBranch = testa->CustomerBranch;
    movimento->Customer = testa->Customer;
    movimento->Branch = testa->Branch;
    movimento->Item = bene.Item;
    movimento->Description = bene.Description;
    movimento->IdNumber = bene.IdNumber;
    movimento->Qty = bene.Qty;
    movimento->PlantDate = entrata.DocumentDate;
    // The calendar year of the entry's date, or 0 when that date is empty.
    movimento->FiscalYear = entrata.DocumentDate.IsEmpty() ? 0 : entrata.DocumentDate.Year();
    movimento->EntryId = entrata.EntryId;
    movimento->InvEntryLine = rigaEntrata;
    movimento->EntryNotes = entrata.Notes;
    // The same note id and line that SegnaVenduti wrote on the good's original movement, so both
    // movements lead to the same line of the sale.
    movimento->SellId = bene.Doc_Id;
    movimento->SellLine = bene.DocLine;
    // The plants are opened, saved and closed once per good, so each posting starts from a record
    // that already has the previous one.
    if (impianti->ADMSaveDocument()) return true;
    GetMessages()->Copy(*impianti->GetDocument()->GetMessages());
    Rifiuta(_TB("Reso non registrato su Sedi/Impianti per il bene ") + bene.Item.GetString());
    return false;
}

}  // namespace lendbatches
