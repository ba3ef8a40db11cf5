// The second write of purchase documents, driven through the calicore program on a company
// where the excise, the containers and the supplier's plan all act: a document changed leaves
// what it posts as entering it so would (its goods entry, its excise in a return's amounts),
// also when the change is killed before one of its commits and the next command finishes it;
// and instalments typed by hand stay typed at every later save.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PurchaseScenario.h"

namespace {

class CalicorePurchaseSecondWriteTest : public PurchaseScenario {
protected:
    static constexpr const char* kDate = "2026-03-10";
    static constexpr const char* kReturn = "ERP.Sales.Documents.ReturnToSupplier";

    CalicoreRun Run(const std::string& command, const std::string& json,
                    const std::string& manifest = "") const {
        const std::filesystem::path file = folder / "input.json";
        std::ofstream(file) << json;
        return Calicore(command + " --db " + Db() + " --date " + kDate + " --json '" +
                        file.string() + "'" + (manifest.empty() ? "" : " --manifest " + manifest));
    }
    void Enter(const std::string& ns, const std::string& json, const std::string& key = "") const {
        const CalicoreRun run =
            Run("doc " + ns + (key.empty() ? "" : " --key '" + key + "'"), json);
        ASSERT_EQ(run.exitCode, 0) << ns << "\n" << run.output;
    }
    long long LastPurchaseDoc() const {
        return std::get<long long>(Query("SELECT MAX(PurchaseDocId) FROM ERP_PurchaseDoc")[0][0]);
    }

    // S1 and its CRATE, BEER in cases CT of 12 bottles excised at 0.50 a bottle (6.00 a case),
    // the empties moving by packs, and the supplier's plan of 10 % off.
    // Entered once per build on a fresh company and copied by the cases after.
    void Company() const {
        Prepared("CalicorePurchaseSecondWriteTest::Company", [&] { EnterCompany(); });
    }
    void EnterCompany() const {
        ASSERT_NO_FATAL_FAILURE(Reasons({"ACQ", "RESF"}));
        ASSERT_NO_FATAL_FAILURE(MasterData("2.5", R"(, "QV_PurchaseDefault_PacksUoMMoviment": true,
            "QV_PurchaseDefault_EmptyStorage": "VUOTI")"));
        Enter("ERP.Items.Documents.Items",
              R"({"header": {"QV_InlandDutyItems_IsInlandDuty": true,
                  "QV_InlandDutyItems_InlandDutyAmount": 0.5}})",
              "Item=BEER");
        ASSERT_NO_FATAL_FAILURE(Rebuilt());
        const CalicoreRun plan =
            Run("run Calicore.DezudAreduvurodo.BatchDocuments.WizardCreaCommPlan",
                R"({"pages": [{"header": {"Supplier": "S1",
            "InvoiceDiscount": true}}, {}, {}, {"grid": "WizardCommPlan", "lines": [
            {"Descrizione": "a", "DiscountValue": 10, "Startingdate": "2026-01-01"}]}]})");
        ASSERT_EQ(plan.exitCode, 0) << plan.output;
    }

    static std::string Purchase(const std::string& lines) {
        return R"({"header": {"ERP_PurchaseDoc_Supplier": "S1", "ERP_PurchaseDoc_Reason": "ACQ"},
            "grid": "41119", "lines": [)" +
               lines + "]}";
    }
    // The goods entry of a purchase document, with the price each of its lines was bought at.
    Rows GoodsEntry(long long document) const {
        return Query(
            "SELECT d.Item, d.UoM, d.Qty, ROUND(d.UnitValue, 2), ROUND(d.LineAmount, 2), "
            "ROUND(l.PurchasePrice, 2) FROM ERP_InventoryEntriesDetail d "
            "JOIN ERP_PurchaseDoc p ON d.EntryId = p.InvEntryId "
            "JOIN ERP_PurchaseDocDetail l ON l.PurchaseDocId = p.PurchaseDocId AND "
            "l.Line = d.PurchaseDocLine WHERE p.PurchaseDocId = " +
            std::to_string(document) + " ORDER BY d.Line");
    }
};

// Each change to an invoice or a credit note: its goods entry equals the one the changed
// document entered afresh posts, each line at the price its purchase line stores (the plan's
// 10 % off and the excise in): 40 cases at 10 are 15.00 a case, 600.00.
TEST_F(CalicorePurchaseSecondWriteTest, AChangedDocumentPostsTheGoodsEntryOfTheDocumentAsStored) {
    ASSERT_NO_FATAL_FAILURE(Company());
    const std::string cases40 =
        R"({"Item": "BEER", "UoM": "CT", "NoOfPacks": 40, "UnitValue": 10})";
    const std::string bottles = R"({"Item": "BEER", "UoM": "BT", "Qty": 24, "UnitValue": 1})";
    const struct {
        const char* name;
        std::string entered;
        std::string change;
        std::string enteredSo;
    } changes[] = {
        {"price", Purchase(cases40), R"({"grid": "41119", "lines": [{"row": 1, "UnitValue": 20}]})",
         Purchase(R"({"Item": "BEER", "UoM": "CT", "NoOfPacks": 40, "UnitValue": 20})")},
        {"packs", Purchase(cases40), R"({"grid": "41119", "lines": [{"row": 1, "NoOfPacks": 30}]})",
         Purchase(R"({"Item": "BEER", "UoM": "CT", "NoOfPacks": 30, "UnitValue": 10})")},
        {"line removed", Purchase(cases40 + ", " + bottles),
         R"({"grid": "41119", "lines": [{"row": 2, "delete": true}]})", Purchase(cases40)},
        {"line added", Purchase(cases40), R"({"grid": "41119", "lines": [)" + bottles + "]}",
         Purchase(cases40 + ", " + bottles)},
    };
    for (const char* kind : {kInvoice, kCreditNote})
        for (const auto& change : changes) {
            SCOPED_TRACE(std::string(kind) + ": " + change.name);
            ASSERT_NO_FATAL_FAILURE(Enter(kind, change.entered));
            const long long changed = LastPurchaseDoc();
            ASSERT_NO_FATAL_FAILURE(
                Enter(kind, change.change, "PurchaseDocId=" + std::to_string(changed)));
            ASSERT_NO_FATAL_FAILURE(Enter(kind, change.enteredSo));
            const Rows entry = GoodsEntry(changed);
            EXPECT_EQ(entry, GoodsEntry(LastPurchaseDoc()));
            ASSERT_FALSE(entry.empty());
            for (const auto& line : entry) EXPECT_EQ(line[3], line[5]) << "valued at its price";
        }
    EXPECT_EQ(GoodsEntry(1), (Rows{{"BEER", "CT", 40.0, 24.0, 960.0, 24.0}}));
}

// The change killed before each of its commits: what stands after the next command is what the
// change uninterrupted stores.
TEST_F(CalicorePurchaseSecondWriteTest, AChangeKilledAtACommitEndsAsTheChangeUninterrupted) {
    ASSERT_NO_FATAL_FAILURE(Company());
    ASSERT_NO_FATAL_FAILURE(Enter(
        kInvoice, Purchase(R"({"Item": "BEER", "UoM": "CT", "NoOfPacks": 40, "UnitValue": 10})")));
    const std::string change = R"({"grid": "41119", "lines": [{"row": 1, "UnitValue": 20}]})";
    const std::filesystem::path before = folder / "before.db";
    std::filesystem::copy_file(Db(), before);
    ASSERT_NO_FATAL_FAILURE(Enter(kInvoice, change, "PurchaseDocId=1"));
    const Rows uninterrupted = GoodsEntry(1);
    ASSERT_EQ(uninterrupted, (Rows{{"BEER", "CT", 40.0, 24.0, 960.0, 24.0}}));

    int killed = 0;
    for (int commit = 1; commit < 10; ++commit) {
        SCOPED_TRACE("killed at commit " + std::to_string(commit));
        std::filesystem::copy_file(before, Db(), std::filesystem::copy_options::overwrite_existing);
        setenv("CALICORE_TEST_KILL", ("commit:" + std::to_string(commit)).c_str(), 1);
        const CalicoreRun run =
            Run("doc " + std::string(kInvoice) + " --key PurchaseDocId=1", change);
        unsetenv("CALICORE_TEST_KILL");
        if (run.exitCode == 0) break;
        ++killed;
        const CalicoreRun next = Calicore("init --db " + Db());
        ASSERT_EQ(next.exitCode, 0) << next.output;
        const Rows entry = GoodsEntry(1);
        // Killed before the change's own commit, the document stands as it was.
        if (entry != uninterrupted) {
            EXPECT_EQ(entry, (Rows{{"BEER", "CT", 40.0, 15.0, 600.0, 15.0}}));
        }
    }
    EXPECT_GT(killed, 0);
}

// A return to the supplier priced again by the host when its packs change keeps its excise in
// its amount, with or without the plan's libraries: 3 cases at 10 less 10 % are 27.00, with
// the excise 45.00; without the plan 48.00.
TEST_F(CalicorePurchaseSecondWriteTest, AReturnKeepsItsExciseWhenItsPacksChange) {
    ASSERT_NO_FATAL_FAILURE(Company());
    const struct {
        const char* name;
        bool withPlan;
        double amount;
    } roads[] = {{"every library", true, 45.0}, {"no plan libraries", false, 48.0}};
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        std::string manifest;
        if (!road.withPlan) {
            manifest = (folder / "no-trade.manifest").string();
            // The build's manifest less the plan's libraries, each library named by its path.
            const std::filesystem::path built = CALICORE_BUILD_MANIFEST;
            std::ifstream in(built);
            std::ofstream out(manifest);
            for (std::string line; std::getline(in, line);) {
                const size_t file = line.find('\t');
                if (line.rfind("Trade", 0) == 0 || file == std::string::npos) continue;
                out << line.substr(0, file + 1)
                    << (built.parent_path() / line.substr(file + 1)).string() << '\n';
            }
        }
        const CalicoreRun entered = Run("doc " + std::string(kReturn),
                                        R"({"header": {"ERP_SaleDoc_CustSupp": "S1",
            "ERP_SaleDoc_InventoryReason": "RESF"}, "grid": "41969", "lines": [
            {"Item": "BEER", "UoM": "CT", "Packs": 5, "PacksUoM": "CT", "UnitValue": 10}]})",
                                        manifest);
        ASSERT_EQ(entered.exitCode, 0) << entered.output;
        const long long id =
            std::get<long long>(Query("SELECT MAX(SaleDocId) FROM ERP_SaleDoc")[0][0]);
        const CalicoreRun changed =
            Run("doc " + std::string(kReturn) + " --key SaleDocId=" + std::to_string(id),
                R"({"grid": "41969", "lines": [{"row": 1, "Packs": 3}]})", manifest);
        ASSERT_EQ(changed.exitCode, 0) << changed.output;
        EXPECT_EQ(
            Query("SELECT Qty, ROUND(TaxableAmount, 2) FROM ERP_SaleDocDetail WHERE SaleDocId = " +
                  std::to_string(id)),
            (Rows{{3.0, road.amount}}));
    }
}

// With deposits disabled nothing marks a typed instalment: the schedule read so was typed, and a
// later save that leaves the amounts alone, or changes the lines, keeps it.
TEST_F(CalicorePurchaseSecondWriteTest, InstalmentsTypedWithDepositsOffStayAtLaterSaves) {
    ASSERT_NO_FATAL_FAILURE(MasterData("2.48", R"(, "QV_PurchaseDefault_DisableDeposit": true)"));
    ASSERT_NO_FATAL_FAILURE(Rebuilt());
    ASSERT_NO_FATAL_FAILURE(Enter(kInvoice, R"({"header": {"ERP_PurchaseDoc_Supplier": "S1"},
        "grid": "41119", "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}]})"));
    const auto schedule = [this] {
        return Query(
            "SELECT InstalmentNo, ROUND(Amount, 2), ROUND(TaxableAmount, 2), QV_Manuale "
            "FROM ERP_PurchaseDocPymtSched WHERE PurchaseDocId = 1 ORDER BY InstalmentNo");
    };
    ASSERT_NO_FATAL_FAILURE(Enter(kInvoice, R"({"commands": [{"grid": "13180", "lines": [
        {"row": 1, "Amount": 30, "TaxableAmount": 30}, {"Amount": 20, "TaxableAmount": 20}]}]})",
                                  "PurchaseDocId=1"));
    const Rows typed{{1LL, 30.0, 30.0, 0LL}, {2LL, 20.0, 20.0, 0LL}};
    ASSERT_EQ(schedule(), typed);
    for (const char* change : {R"({"header": {"ERP_PurchaseDoc_LogNo": "L-7"}})",
                               R"({"grid": "41119", "lines": [{"row": 1, "UnitValue": 11}]})"}) {
        SCOPED_TRACE(change);
        ASSERT_NO_FATAL_FAILURE(Enter(kInvoice, change, "PurchaseDocId=1"));
        EXPECT_EQ(schedule(), typed);
    }
    // A schedule nobody typed still follows the document.
    ASSERT_NO_FATAL_FAILURE(Enter(kInvoice, R"({"header": {"ERP_PurchaseDoc_Supplier": "S1"},
        "grid": "41119", "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}]})"));
    ASSERT_NO_FATAL_FAILURE(Enter(kInvoice,
                                  R"({"grid": "41119", "lines": [{"row": 1, "UnitValue": 11}]})",
                                  "PurchaseDocId=2"));
    EXPECT_EQ(Query("SELECT ROUND(Amount, 2), QV_Manuale FROM ERP_PurchaseDocPymtSched WHERE "
                    "PurchaseDocId = 2"),
              (Rows{{55.0, 0LL}}));
}

}  // namespace
