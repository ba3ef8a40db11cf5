// The purchase documents' excise lines: built again from the document lines before each
// save, one per excisable item, and kept as they are once entered in the excise register.
#include <functional>
#include <string>
#include <vector>

#include "erp/accounting/DJournalEntries.h"
#include "erp/accounting/DPayables.h"
#include "erp/core/HostEnums.h"
#include "erp/core/TAccountingTemplates.h"
#include "erp/core/TChartOfAccounts.h"
#include "erp/inventory/TInventoryReasons.h"
#include "erp/items/TItem.h"
#include "erp/purchases/DBTPurchaseDocDetail.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "tbgenlib/MessageBoxScript.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/CClientDoc.h"
#include "tbges/CLoadedAddOns.h"
#include "tbges/CTBContext.h"
#include "vodezazeduvaz/dbl/TAccisaArticolo.h"
#include "vodezazeduvaz/dbl/TAccisaDocumenti.h"
#include "vodezazeduvaz/purchasesaddons/CDPurchaseAccisa.h"
#include "vodezazeduvaz/purchasesaddons/DBTAccisaDocumenti.h"
#include "vodezazeduvaz/purchasesaddons/tests/PurchaseGridFixture.h"

namespace {

using cratespurchaseshooks::CDPurchaseAccisa;
using cratestables::TAccisaDocumenti;

TEST(WholeHectoDegreesTest, HalvesGoDownAndMoreThanHalfGoesUp) {
    const struct {
        double value, whole;
    } cases[] = {
        {39.5, 39}, {39.5 + 1e-7, 39}, {39.5 + 1e-3, 40}, {39.4, 39},
        {39.6, 40}, {40, 40},          {0.5, 0},          {0, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CDPurchaseAccisa::WholeTotHL(c.value), c.whole) << c.value;
}

// BEER is excised by degrees Plato: 12 degrees, 0.33 hectolitres a case, 2.00 a degree.
class PurchaseExciseLinesTest : public PurchaseGridFixture {
protected:
    void SetUp() override {
        PurchaseGridFixture::SetUp();
        cratestables::TAccisaArticolo beer;
        beer.Item = "BEER";
        beer.IsInlandDuty = true;
        beer.InlandDutyType = DataEnum(7004, 1);
        beer.Degree = 12;
        beer.Hectoliters = 0.33;
        beer.IFShare = 2;
        beer.Nomenclature = "2203";
        Insert(beer);
    }
    static CDPurchaseAccisa* ExciseOf(CAbstractFormDoc* document) {
        return dynamic_cast<CDPurchaseAccisa*>(
            document->GetClientDoc(RUNTIME_CLASS(CDPurchaseAccisa)));
    }
    static std::vector<TAccisaDocumenti*> Lines(CDPurchaseAccisa* excise) {
        std::vector<TAccisaDocumenti*> lines;
        for (int i = 0; i < excise->m_pDBTAccisaDocumenti->GetSize(); ++i)
            lines.push_back(excise->m_pDBTAccisaDocumenti->GetAccisa(i));
        return lines;
    }
};

TEST_F(PurchaseExciseLinesTest, TwoLinesOfOneItemMakeOneExciseLineStoredWithThePayment) {
    for (const char* ns : {kBillsOfLading, kInvoices, kCreditNotes}) {
        erp::DPurchaseDoc* document = OpenBackGround(ns);
        ASSERT_NE(document, nullptr) << ns;
        ASSERT_NO_FATAL_FAILURE(
            Fill(document, {{"BEER", "CT", 5}, {"CRATE", "NR", 1}, {"BEER", "CT", 5}}));
        ASSERT_NE(ExciseOf(document), nullptr) << ns;
        ASSERT_TRUE(document->ADMSaveDocument()) << ns;
    }
    // 0.33 hl a bottle: 12 x 0.33 x 120 = 475.2 hectolitre-degrees, 475 whole, at 2.00.
    EXPECT_EQ(Query("SELECT Document_Id, Line, Item, Nomenclature, UoM, Qty, GrPlato, TotHL, "
                    "IFShare, InlandDuty FROM QV_InlandDutyDoc ORDER BY Document_Id"),
              (std::vector<std::vector<DbValue>>{
                  {1LL, 1LL, "BEER", "2203", "CT", 10.0, 12.0, 475.0, 2.0, 950.0},
                  {2LL, 1LL, "BEER", "2203", "CT", 10.0, 12.0, 475.0, 2.0, 950.0},
                  {3LL, 1LL, "BEER", "2203", "CT", 10.0, 12.0, 475.0, 2.0, 950.0}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM QV_InlandDutyPayment"),
              (std::vector<std::vector<DbValue>>{{3LL}}));
}

TEST_F(PurchaseExciseLinesTest, ARegisteredLineStaysAndTheUserIsWarnedOnce) {
    const std::string warning = "Attenzione: La riga 1 di Accisa è già inserita nel Registro.";
    MessageBoxScript boxes;
    boxes.Expect(warning);
    auto* document =
        dynamic_cast<erp::DPurchaseDoc*>(manager().RunDocument(kBillsOfLading, "Default"));
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->NewRecord());
    document->GetHeader()->Supplier = "S1";
    AddLine(document, {"BEER", "CT", 5});
    CDPurchaseAccisa* excise = ExciseOf(document);
    excise->AggiornaTeleAccise();
    ASSERT_EQ(Lines(excise).size(), 1U);
    TAccisaDocumenti* registered = Lines(excise)[0];
    registered->RegisterLine = 7;
    registered->TotHL = 41;
    AddLine(document, {"BEER", "CT", 5});
    AddLine(document, {"BEER", "CT", 5});
    excise->AggiornaTeleAccise();
    ASSERT_EQ(Lines(excise).size(), 1U);
    EXPECT_DOUBLE_EQ(Lines(excise)[0]->Qty.GetValue(), 5);
    EXPECT_DOUBLE_EQ(Lines(excise)[0]->TotHL.GetValue(), 41);
    ASSERT_EQ(boxes.GetShown().size(), 1U);
    const std::string& shown = boxes.GetShown()[0];
    EXPECT_NE(shown.find(warning), std::string::npos) << shown;
    EXPECT_EQ(shown.find(warning), shown.rfind(warning)) << shown;
    EXPECT_TRUE(boxes.GetUnused().empty());
    EXPECT_TRUE(excise->GetRegisterMessages().GetMessages().empty());
}

// Without a window the warning goes with the document's messages, which the caller reads.
TEST_F(PurchaseExciseLinesTest, UnattendedARegisteredLineStaysAndTheDocumentSaysSo) {
    MessageBoxScript boxes;
    erp::DPurchaseDoc* document = OpenBackGround();
    ASSERT_NO_FATAL_FAILURE(Fill(document, {{"BEER", "CT", 5}}));
    CDPurchaseAccisa* excise = ExciseOf(document);
    excise->AggiornaTeleAccise();
    Lines(excise)[0]->RegisterLine = 3;
    AddLine(document, {"BEER", "CT", 5});
    excise->AggiornaTeleAccise();
    ASSERT_EQ(Lines(excise).size(), 1U);
    EXPECT_DOUBLE_EQ(Lines(excise)[0]->Qty.GetValue(), 5);
    EXPECT_TRUE(boxes.GetShown().empty());
    EXPECT_TRUE(excise->GetRegisterMessages().GetMessages().empty());
    const std::string said = document->GetMessages()->ToString();
    EXPECT_NE(said.find("Attenzione: La riga 1 di Accisa è già inserita nel Registro."),
              std::string::npos)
        << said;
    EXPECT_NE(said.find(CDPurchaseAccisa::kUpdateByHand), std::string::npos) << said;
}

// A correction typed in the tab stays through the rebuild of this and later saves; what the
// user did not correct follows the document's lines.
TEST_F(PurchaseExciseLinesTest, ACorrectionTypedInTheTabStaysThroughTheRebuild) {
    erp::DPurchaseDoc* document = OpenBackGround(kInvoices);
    ASSERT_NO_FATAL_FAILURE(Fill(document, {{"BEER", "CT", 10}}));
    ASSERT_TRUE(document->ADMSaveDocument());
    const DataLng id = document->GetHeader()->PurchaseDocId;
    const auto edit = [&](const std::function<void(erp::DPurchaseDoc&)>& change) {
        erp::DPurchaseDoc* again = OpenBackGround(kInvoices);
        ASSERT_NE(again, nullptr);
        again->GetHeader()->PurchaseDocId = id;
        ASSERT_TRUE(again->ADMEditDocument());
        change(*again);
        ASSERT_TRUE(again->ADMSaveDocument()) << again->GetMessages()->ToString();
    };
    const auto stored = [this] {
        return Query("SELECT Nomenclature, Qty, TotHL FROM QV_InlandDutyDoc");
    };
    ASSERT_EQ(stored(), (std::vector<std::vector<DbValue>>{{"2203", 10.0, 475.0}}));
    edit([](erp::DPurchaseDoc& again) {
        TAccisaDocumenti* line = Lines(ExciseOf(&again)).at(0);
        line->Nomenclature = "2203 00";
        line->TotHL = 41;
    });
    EXPECT_EQ(stored(), (std::vector<std::vector<DbValue>>{{"2203 00", 10.0, 41.0}}));
    edit([](erp::DPurchaseDoc& again) { again.GetLinesDBT()->GetLine(0)->Qty = 20; });
    EXPECT_EQ(stored(), (std::vector<std::vector<DbValue>>{{"2203 00", 20.0, 41.0}}));
}

// The excise service DUTY carries an intra-EU supplier's excise into the document's totals.
class IntraEUExciseTest : public PurchaseExciseLinesTest {
protected:
    void SetUp() override {
        PurchaseExciseLinesTest::SetUp();
        purchasegrid::Supplier("EU", true);
        erp::TItem duty;
        duty.Item = "DUTY";
        duty.Description = "Accisa intracomunitaria";
        duty.IsGood = false;
        Insert(duty);
        SetPurchaseParameter("InlandDutyItem", std::string("DUTY"));
    }
    // A new document of the supplier with 5 cases of BEER: 238 hectolitre-degrees, 476.00.
    erp::DPurchaseDoc* Saved(const char* ns, const char* supplier) {
        erp::DPurchaseDoc* document = OpenBackGround(ns);
        if (!document) return nullptr;
        Fill(document, {{"BEER", "CT", 5}});
        document->GetHeader()->Supplier = supplier;
        return document->ADMSaveDocument() ? document : nullptr;
    }
    std::vector<std::vector<DbValue>> DutyLines() {
        return Query(
            "SELECT PurchaseDocId, Item, Qty, UnitValue, LineType FROM "
            "ERP_PurchaseDocDetail WHERE Item = 'DUTY' ORDER BY PurchaseDocId");
    }
};

TEST_F(IntraEUExciseTest, AnInvoiceOfAnIntraEUSupplierCarriesTheExciseTotalOnce) {
    erp::DPurchaseDoc* invoice = Saved(kInvoices, "EU");
    ASSERT_NE(invoice, nullptr);
    const DbValue service = static_cast<long long>(erp::enums::SaleLineService);
    EXPECT_EQ(DutyLines(), (std::vector<std::vector<DbValue>>{{1LL, "DUTY", 1.0, 476.0, service}}));
    // Saved again: the total line is put back, not added twice.
    ASSERT_TRUE(invoice->ADMEditDocument());
    ASSERT_TRUE(invoice->ADMSaveDocument());
    EXPECT_EQ(DutyLines(), (std::vector<std::vector<DbValue>>{{1LL, "DUTY", 1.0, 476.0, service}}));
    EXPECT_DOUBLE_EQ(ExciseOf(invoice)->GetTotaleAccisaEU().GetValue(), 476);
}

TEST_F(IntraEUExciseTest, NoTotalLineOnABillOfLadingNorForAnotherSupplier) {
    ASSERT_NE(Saved(kBillsOfLading, "EU"), nullptr);
    ASSERT_NE(Saved(kInvoices, "S1"), nullptr);
    ASSERT_NE(Saved(kCreditNotes, "S1"), nullptr);
    EXPECT_TRUE(DutyLines().empty());
    EXPECT_EQ(Query("SELECT COUNT(*) FROM QV_InlandDutyDoc"),
              (std::vector<std::vector<DbValue>>{{3LL}}));
}

TEST_F(IntraEUExciseTest, WithoutTheServiceInTheParametersTheUserIsTold) {
    SetPurchaseParameter("InlandDutyItem", std::string());
    erp::DPurchaseDoc* credit = OpenBackGround(kCreditNotes);
    ASSERT_NE(credit, nullptr);
    ASSERT_NO_FATAL_FAILURE(Fill(credit, {{"BEER", "CT", 5}}));
    credit->GetHeader()->Supplier = "EU";
    CDPurchaseAccisa* excise = ExciseOf(credit);
    excise->AggiornaTeleAccise();
    excise->AggiungiTotaleAccisaEU();
    EXPECT_EQ(credit->GetLinesDBT()->GetSize(), 1);
    const std::string messages = credit->GetMessages()->ToString();
    EXPECT_NE(messages.find(CDPurchaseAccisa::kNoExciseService), std::string::npos) << messages;
    EXPECT_NE(messages.find(CDPurchaseAccisa::kNoExciseInTotals), std::string::npos) << messages;
}

// The excise template INTRA gives intra-EU invoices their journal entry and payables, the excise
// owed on its second account DUTYDUE; BEER's purchases go to the account GOODS, the excise
// service's to EXCISE.
class ExciseAccountingTest : public IntraEUExciseTest {
protected:
    void SetUp() override {
        IntraEUExciseTest::SetUp();
        for (const char* code : {"DUTYDUE", "GOODS", "EXCISE"}) {
            erp::TChartOfAccounts account;
            account.Account = code;
            Insert(account);
        }
        erp::TAccountingTemplates intra;
        intra.Template = "INTRA";
        intra.SecondAccount = "DUTYDUE";
        Insert(intra);
        SetPurchaseParameter("InlandDutyTemplate", std::string("INTRA"));
        Query("UPDATE ERP_Item SET PurchaseOffset = 'GOODS' WHERE Item = 'BEER'");
        Query("UPDATE ERP_Item SET PurchaseOffset = 'EXCISE' WHERE Item = 'DUTY'");
    }
    using Rows = std::vector<std::vector<DbValue>>;
    long long Count(const std::string& table) {
        return std::get<long long>(Query("SELECT COUNT(*) FROM " + table).at(0).at(0));
    }
    static int OpenTransactions(erp::DPurchaseDoc* document) {
        return document->GetTBContext()->GetOpenCount();
    }
    Rows JournalEntry() {
        return Query(
            "SELECT l.Line, l.LineType, l.CustSupp, l.Account, l.IsCredit, l.Amount, "
            "l.FiscalAmount, l.OpenAmount, l.AmountType FROM ERP_JournalEntriesTax l "
            "JOIN ERP_PurchaseDoc d ON d.JournalEntryId = l.JournalEntryId ORDER BY l.Line");
    }
    Rows Payables() {
        return Query(
            "SELECT p.TotalAmount, p.TotalEdited, i.InstallmentType, i.Amount, "
            "i.InstallmentAmount FROM ERP_PyblsRcvbls p JOIN ERP_PurchaseDoc d ON "
            "d.PayablesId = p.PymtSchedId JOIN ERP_PyblsRcvblsDetails i ON "
            "i.PymtSchedId = p.PymtSchedId ORDER BY i.InstallmentNo");
    }
    static constexpr long long kSupplierLine = erp::enums::JournalLineCustSupp;
    static constexpr long long kLedgerLine = erp::enums::JournalLineLedger;
    static constexpr long long kOrdinary = erp::enums::AmountOrdinary;
    static constexpr long long kDuty = erp::enums::AmountDuty;
};

TEST_F(ExciseAccountingTest, TheSupplierOwesTheGoodsAndTheLineAfterItCarriesTheExcise) {
    erp::DPurchaseDoc* invoice = Saved(kInvoices, "EU");
    ASSERT_NE(invoice, nullptr);
    EXPECT_EQ(Query("SELECT AccTpl FROM ERP_PurchaseDoc"), (Rows{{"INTRA"}}));
    // 5.00 of goods and 476.00 of excise: the supplier owes 5.00, the template's second line
    // after it carries the 476.00 taken off the supplier's line, so the entry balances; the
    // excise service's line is marked as a duty.
    const Rows moved{{1LL, kSupplierLine, "EU", "", 1LL, 5.0, 5.0, 5.0, kOrdinary},
                     {2LL, kLedgerLine, "", "DUTYDUE", 1LL, 476.0, 476.0, 476.0, kOrdinary},
                     {3LL, kLedgerLine, "", "GOODS", 0LL, 5.0, 5.0, 0.0, kOrdinary},
                     {4LL, kLedgerLine, "", "EXCISE", 0LL, 476.0, 476.0, 0.0, kDuty}};
    EXPECT_EQ(JournalEntry(), moved);
    EXPECT_EQ(Payables(), (Rows{{5.0, 1LL, kOrdinary, 5.0, 5.0}}));
    EXPECT_DOUBLE_EQ(ExciseOf(invoice)->GetImportoFornitore().GetValue(), 5);
    EXPECT_EQ(OpenTransactions(invoice), 0);
    // Saved again: the host writes the entry and the payables anew, the excise moves once.
    ASSERT_TRUE(invoice->ADMEditDocument());
    ASSERT_TRUE(invoice->ADMSaveDocument());
    EXPECT_EQ(JournalEntry(), moved);
    EXPECT_EQ(Payables(), (Rows{{5.0, 1LL, kOrdinary, 5.0, 5.0}}));
    EXPECT_EQ(Count("ERP_JournalEntries"), 1);
    EXPECT_EQ(Count("ERP_PyblsRcvbls"), 1);
}

TEST_F(ExciseAccountingTest, WithoutPayablesTheJournalEntryAloneMoves) {
    erp::DPurchaseDoc* invoice = OpenBackGround(kInvoices);
    ASSERT_NE(invoice, nullptr);
    Fill(invoice, {{"BEER", "CT", 5}});
    invoice->GetHeader()->Supplier = "EU";
    invoice->GetHeader()->NoPayables = true;
    ASSERT_TRUE(invoice->ADMSaveDocument());
    EXPECT_EQ(JournalEntry().at(0),
              (std::vector<DbValue>{1LL, kSupplierLine, "EU", "", 1LL, 5.0, 5.0, 5.0, kOrdinary}));
    EXPECT_EQ(Count("ERP_PyblsRcvbls"), 0);
    EXPECT_EQ(OpenTransactions(invoice), 0);
}

TEST_F(ExciseAccountingTest, NoTemplateNorMoveForAnotherSupplierOrABillOfLading) {
    ASSERT_NE(Saved(kInvoices, "S1"), nullptr);
    ASSERT_NE(Saved(kBillsOfLading, "EU"), nullptr);
    EXPECT_EQ(Query("SELECT AccTpl, JournalEntryId, PayablesId FROM ERP_PurchaseDoc"),
              (Rows{{"", 0LL, 0LL}, {"", 0LL, 0LL}}));
    EXPECT_EQ(Count("ERP_JournalEntries"), 0);
}

// The move run again on the saved invoice, each way it can end: its transaction never stays
// open, and what it could not finish leaves the entry and the payables as they were.
TEST_F(ExciseAccountingTest, EveryWayTheMoveEndsClosesItsTransaction) {
    erp::DPurchaseDoc* invoice = Saved(kInvoices, "EU");
    ASSERT_NE(invoice, nullptr);
    CDPurchaseAccisa* excise = ExciseOf(invoice);
    const Rows entry = JournalEntry();
    const Rows payables = Payables();
    erp::TPurchaseDoc* header = invoice->GetHeader();

    // Another supplier than the entry's: nothing moves, the payables keep their total.
    header->Supplier = "S1";
    EXPECT_TRUE(excise->MovimentoContabileAccisa());
    EXPECT_EQ(OpenTransactions(invoice), 0);
    EXPECT_EQ(JournalEntry(), entry);
    EXPECT_EQ(Payables(), payables);
    header->Supplier = "EU";

    // The entry cannot be saved: rolled back, the step fails.
    Query(
        "CREATE TRIGGER refuse_line BEFORE INSERT ON ERP_JournalEntriesTax "
        "BEGIN SELECT RAISE(ABORT, 'disk gone'); END");
    EXPECT_FALSE(excise->MovimentoContabileAccisa());
    EXPECT_EQ(OpenTransactions(invoice), 0);
    EXPECT_EQ(JournalEntry(), entry);
    Query("DROP TRIGGER refuse_line");

    // The payables cannot be saved: the entry's move is rolled back with them.
    Query(
        "CREATE TRIGGER refuse_installment BEFORE INSERT ON ERP_PyblsRcvblsDetails "
        "BEGIN SELECT RAISE(ABORT, 'disk gone'); END");
    EXPECT_FALSE(excise->MovimentoContabileAccisa());
    EXPECT_EQ(OpenTransactions(invoice), 0);
    EXPECT_EQ(JournalEntry(), entry);
    EXPECT_EQ(Payables(), payables);
    Query("DROP TRIGGER refuse_installment");

    // An entry that is not stored cannot be edited: the step fails.
    const DataLng stored = header->JournalEntryId;
    header->JournalEntryId = 99;
    EXPECT_FALSE(excise->MovimentoContabileAccisa());
    EXPECT_EQ(OpenTransactions(invoice), 0);
    header->JournalEntryId.Clear();
    EXPECT_TRUE(excise->MovimentoContabileAccisa());
    EXPECT_EQ(OpenTransactions(invoice), 0);
    header->JournalEntryId = stored;
    EXPECT_EQ(JournalEntry(), entry);
}

// A client document that keeps its document from opening.
class CDKeepsShut : public CClientDoc {
    DECLARE_DYNCREATE(CDKeepsShut)
public:
    bool OnAttachData() override { return false; }
};
IMPLEMENT_DYNCREATE(CDKeepsShut, CClientDoc)

// Keeps the documents of one class from opening while it is loaded.
class KeepsShutAddOn : public AddOnInterfaceObj {
public:
    explicit KeepsShutAddOn(const CRuntimeClass* shut) : m_pShut(shut) {}
    void AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                              const CTBNamespace& library) override {
        if (!document->HasClientDocToAttach(m_pShut)) return;
        auto* client = new CDKeepsShut;
        client->Init("CDKeepsShut", library);
        clientDocs->Add(client, true);
    }

private:
    const CRuntimeClass* m_pShut;
};

// The journal entry or the payables cannot be run: the move fails and says so, its transaction
// is rolled back, and the entry and the payables stay as the save wrote them.
TEST_F(ExciseAccountingTest, ABackgroundDocumentThatCannotBeRunEndsTheTransaction) {
    erp::DPurchaseDoc* invoice = Saved(kInvoices, "EU");
    ASSERT_NE(invoice, nullptr);
    CDPurchaseAccisa* excise = ExciseOf(invoice);
    const Rows entry = JournalEntry();
    const Rows payables = Payables();
    const struct {
        const CRuntimeClass* shut;
        const char* text;
    } cases[] = {{RUNTIME_CLASS(erp::DJournalEntries), "The journal entry cannot be opened"},
                 {RUNTIME_CLASS(erp::DPayables), "The payables cannot be opened"}};
    for (const auto& c : cases) {
        KeepsShutAddOn addOn(c.shut);
        CLoadedAddOns::Get().Register(&addOn, CTBNamespace("Library.Calicore.Test.KeepsShut"));
        invoice->GetMessages()->ClearMessages();
        const bool moved = excise->MovimentoContabileAccisa();
        CLoadedAddOns::Get().Unregister(&addOn);
        EXPECT_FALSE(moved) << c.text;
        EXPECT_THAT(invoice->GetMessages()->ToString(), ::testing::HasSubstr(c.text));
        EXPECT_EQ(OpenTransactions(invoice), 0) << c.text;
        EXPECT_EQ(JournalEntry(), entry) << c.text;
        EXPECT_EQ(Payables(), payables) << c.text;
    }
}

// A bill of lading with an inventory reason posts its goods in its own entry, which the excise
// document saves again after each save of the bill.
TEST_F(ExciseAccountingTest, ABillOfLadingSavesItsOwnEntryAgainAfterEachSave) {
    erp::TInventoryReasons reason;
    reason.Reason = "ACQ";
    Insert(reason);
    Query("CREATE TABLE entry_saves (EntryId INTEGER)");
    Query(
        "CREATE TRIGGER count_saves AFTER UPDATE ON ERP_InventoryEntries "
        "BEGIN INSERT INTO entry_saves VALUES (NEW.EntryId); END");
    erp::DPurchaseDoc* bill = OpenBackGround(kBillsOfLading);
    ASSERT_NE(bill, nullptr);
    Fill(bill, {{"BEER", "CT", 5}});
    bill->GetHeader()->Reason = "ACQ";
    ASSERT_TRUE(bill->ADMSaveDocument());
    EXPECT_EQ(Query("SELECT d.InvEntryId, l.Item, l.Qty, l.PurchaseDocId, l.PurchaseDocLine FROM "
                    "ERP_PurchaseDoc d JOIN ERP_InventoryEntriesDetail l ON "
                    "l.EntryId = d.InvEntryId"),
              (Rows{{1LL, "BEER", 5.0, 1LL, 1LL}}));
    // Written new by the bill's save, saved again once by the excise document.
    EXPECT_EQ(Query("SELECT EntryId FROM entry_saves"), (Rows{{1LL}}));
    ASSERT_TRUE(bill->ADMEditDocument());
    ASSERT_TRUE(bill->ADMSaveDocument());
    EXPECT_EQ(Count("entry_saves"), 3);
    EXPECT_EQ(OpenTransactions(bill), 0);
    // An entry that cannot be saved again: the step fails, its transaction rolled back.
    Query(
        "CREATE TRIGGER refuse_entry BEFORE UPDATE ON ERP_InventoryEntries "
        "BEGIN SELECT RAISE(ABORT, 'disk gone'); END");
    EXPECT_FALSE(ExciseOf(bill)->EditInventory());
    EXPECT_EQ(OpenTransactions(bill), 0);
}

// What a document posts follows it: a credit note posts the other way round, a template taken
// off deletes the entry and the payables, the deletion of the document deletes them too.
TEST_F(ExciseAccountingTest, TheEntryAndThePayablesFollowTheDocument) {
    erp::DPurchaseDoc* credit = OpenBackGround(kCreditNotes);
    ASSERT_NE(credit, nullptr);
    Fill(credit, {{"BEER", "CT", 5}});
    credit->GetHeader()->AccTpl = "INTRA";
    ASSERT_TRUE(credit->ADMSaveDocument());
    EXPECT_EQ(JournalEntry(),
              (Rows{{1LL, kSupplierLine, "S1", "", 0LL, 5.0, 5.0, 5.0, kOrdinary},
                    {2LL, kLedgerLine, "", "DUTYDUE", 0LL, 0.0, 0.0, 0.0, kOrdinary},
                    {3LL, kLedgerLine, "", "GOODS", 1LL, 5.0, 5.0, 0.0, kOrdinary}}));
    EXPECT_EQ(Payables(), (Rows{{5.0, 0LL, kOrdinary, 5.0, 5.0}}));

    ASSERT_TRUE(credit->ADMEditDocument());
    credit->GetHeader()->AccTpl.Clear();
    ASSERT_TRUE(credit->ADMSaveDocument());
    EXPECT_EQ(Query("SELECT JournalEntryId, PayablesId FROM ERP_PurchaseDoc"), (Rows{{0LL, 0LL}}));
    EXPECT_EQ(Count("ERP_JournalEntries") + Count("ERP_JournalEntriesTax"), 0);
    EXPECT_EQ(Count("ERP_PyblsRcvbls") + Count("ERP_PyblsRcvblsDetails"), 0);

    ASSERT_TRUE(credit->ADMEditDocument());
    credit->GetHeader()->AccTpl = "INTRA";
    ASSERT_TRUE(credit->ADMSaveDocument());
    EXPECT_EQ(Count("ERP_JournalEntries"), 1);
    ASSERT_TRUE(credit->ADMDeleteDocument());
    EXPECT_EQ(Count("ERP_JournalEntries") + Count("ERP_JournalEntriesTax"), 0);
    EXPECT_EQ(Count("ERP_PyblsRcvbls") + Count("ERP_PyblsRcvblsDetails"), 0);
}

TEST_F(ExciseAccountingTest, ATemplateTheCompanyDoesNotKeepIsRefused) {
    erp::DPurchaseDoc* invoice = OpenBackGround(kInvoices);
    ASSERT_NE(invoice, nullptr);
    Fill(invoice, {{"BEER", "CT", 5}});
    invoice->GetHeader()->AccTpl = "NONE";
    EXPECT_FALSE(invoice->ADMSaveDocument());
    EXPECT_NE(invoice->GetMessages()->ToString().find("Accounting template NONE: not found"),
              std::string::npos);
    EXPECT_EQ(Count("ERP_PurchaseDoc"), 0);
    // The excise template of the parameters, gone from the company: an intra-EU invoice is
    // refused the same way.
    Query("DELETE FROM ERP_AccountingTemplates");
    invoice->GetHeader()->AccTpl.Clear();
    invoice->GetHeader()->Supplier = "EU";
    EXPECT_FALSE(invoice->ADMSaveDocument());
    EXPECT_EQ(Count("ERP_PurchaseDoc") + Count("ERP_JournalEntries"), 0);
}

}  // namespace
