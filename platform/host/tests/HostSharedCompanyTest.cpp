// One company used by several people at once, each a calicore process started together with
// the others on a company seeded by "calicore demo --seed": a save never overwrites what
// another committed after it read the record, nothing still in use is deleted, and a key or a
// row names exactly the record or row meant. Every check is on the stored data.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "HostDocuments.h"
#include "ProgramRun.h"
#include "TempFolder.h"
#include "TestLibraries.h"
#include "tboledb/SqlConnection.h"

using ::testing::HasSubstr;

namespace {

using OrderedJson = nlohmann::ordered_json;
using Words = std::vector<std::string>;
using namespace host_documents;

constexpr const char* kChangedByAnother = "changed by another user: read it again";

class HostSharedCompanyTest : public ::testing::Test {
protected:
    struct Step {
        Words args;
        OrderedJson json;
    };

    void SetUp() override {
        const ProgramRun seed = Calicore({{"demo", "--seed"}, nullptr});
        ASSERT_EQ(seed.exitCode, 0) << seed.err;
    }

    // calicore doing `step` on the company, dated 10 March 2026, in a folder of its own.
    ProgramRun Calicore(const Step& step, const std::string& name = "step") const {
        const auto folder = m_Folder.Path() / name;
        std::filesystem::create_directories(folder);
        Words args = step.args;
        args.insert(args.end(), {"--db", Db(), "--date", "2026-03-10"});
        if (!step.json.is_null()) {
            const auto file = folder / "step.json";
            std::ofstream(file) << step.json.dump();
            args.insert(args.end(), {"--json", file.string()});
        }
        return ProgramRun::Of(TestLibraries::LibDir() / ".." / "bin" / "calicore", args, folder);
    }
    // Every step a process of its own, all started together.
    std::vector<ProgramRun> Together(const std::vector<Step>& steps) const {
        std::vector<std::future<ProgramRun>> started;
        for (size_t i = 0; i < steps.size(); ++i)
            started.push_back(std::async(std::launch::async, [this, &steps, i] {
                return Calicore(steps[i], "process" + std::to_string(i));
            }));
        std::vector<ProgramRun> runs;
        for (auto& run : started) runs.push_back(run.get());
        return runs;
    }
    // A process either stored its change or was refused for another user's: never a raw
    // database error, never a change reported as stored and lost.
    static bool Stored(const ProgramRun& run) {
        if (run.exitCode == 0) return true;
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_THAT(run.err, HasSubstr(kChangedByAnother));
        EXPECT_THAT(run.err, ::testing::Not(HasSubstr("INSERT INTO")));
        return false;
    }
    long long Enter(const std::string& ns, const OrderedJson& json) const {
        const ProgramRun run = Calicore({{"doc", ns}, json});
        EXPECT_EQ(run.exitCode, 0) << ns << ": " << run.err;
        if (run.exitCode != 0) return 0;
        return OrderedJson::parse(run.out)["record"]["SaleDocId"].get<long long>();
    }
    static OrderedJson Note(double packs) {
        return {
            {"header", {{"ERP_SaleDoc_CustSupp", "BAR01"}, {"ERP_SaleDoc_InventoryReason", "VEN"}}},
            {"lines", {{{"Item", "BIRRA66"}, {"Packs", packs}}}}};
    }
    std::vector<std::vector<DbValue>> Query(const std::string& sql) const {
        SqlConnection company;
        company.Open(Db(), false);
        return company.Query(sql);
    }
    long long Count(const std::string& sql) const { return std::get<long long>(Query(sql)[0][0]); }
    // Every row of every table, in a stable order.
    std::string Dump() const {
        SqlConnection company;
        company.Open(Db(), false);
        std::string dump;
        for (const auto& table :
             company.Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
            const std::string name = std::get<std::string>(table[0]);
            dump += "[" + name + "]\n";
            for (const auto& row : company.Query("SELECT * FROM \"" + name + "\" ORDER BY rowid")) {
                OrderedJson values = OrderedJson::array();
                for (const DbValue& v : row)
                    std::visit([&](const auto& x) { values.push_back(x); }, v);
                dump += values.dump() + "\n";
            }
        }
        return dump;
    }
    // A step refused with `reason`: exit `code`, nothing changed.
    void ExpectRefused(const Step& step, const std::string& reason, int code = 1) const {
        const std::string before = Dump();
        const ProgramRun run = Calicore(step);
        EXPECT_EQ(run.exitCode, code) << run.out;
        EXPECT_THAT(run.err, HasSubstr(reason));
        EXPECT_EQ(Dump(), before) << "a refused step changes nothing";
    }
    std::string Db() const { return (m_Folder.Path() / "company.db").string(); }

    TempFolder m_Folder;
};

TEST_F(HostSharedCompanyTest, ParallelChangesOfOneCustomerKeepEveryChangeReportedStored) {
    const std::vector<std::string> fields = {"City",  "CompanyName",  "FiscalCode",
                                             "Notes", "OpeningTimes", "VATNumber"};
    int refused = 0;
    for (int round = 0; round < 3; ++round) {
        std::vector<Step> steps;
        for (const std::string& field : fields)
            steps.push_back(
                {{"doc", kCustomers, "--key", "CustSupp=BAR01"},
                 {{"header", {{"ERP_CustSupp_" + field, field + std::to_string(round)}}}}});
        const std::vector<ProgramRun> runs = Together(steps);
        const auto stored = Query(
            "SELECT City, CompanyName, FiscalCode, Notes, OpeningTimes, "
            "VATNumber FROM ERP_CustSupp WHERE CustSupp = 'BAR01'");
        ASSERT_EQ(stored.size(), 1u);
        for (size_t i = 0; i < fields.size(); ++i) {
            if (Stored(runs[i]))
                EXPECT_EQ(std::get<std::string>(stored[0][i]), fields[i] + std::to_string(round))
                    << "a change reported stored is in the record";
            else
                ++refused;
        }
    }
    // Refusals depend on timing; when none happened the check above still held every change.
    RecordProperty("refused", refused);
}

TEST_F(HostSharedCompanyTest, ParallelEditsOfOneNoteKeepItsTotalEqualToItsLines) {
    const long long note = Enter(kDeliveryNotes, Note(5));
    ASSERT_NE(note, 0);
    const std::string key = "SaleDocId=" + std::to_string(note);
    std::vector<Step> steps;
    for (int i = 0; i < 4; ++i) {
        steps.push_back({{"doc", kDeliveryNotes, "--key", key},
                         {{"lines", {{{"Item", "BIRRA66"}, {"Packs", 11 + i}}}}}});
        steps.push_back({{"doc", kDeliveryNotes, "--key", key},
                         {{"lines", {{{"row", 1}, {"Packs", 21 + i}}}}}});
    }
    const std::vector<ProgramRun> runs = Together(steps);
    std::vector<double> rowOne{5};
    std::vector<double> appended;
    for (size_t i = 0; i < runs.size(); ++i) {
        if (!Stored(runs[i])) continue;
        if (i % 2 == 0)
            appended.push_back(11 + static_cast<double>(i / 2));
        else
            rowOne.push_back(21 + static_cast<double>(i / 2));
    }
    const std::string lines =
        "FROM ERP_SaleDocDetail WHERE SaleDocId = " + std::to_string(note) + " AND Line ";
    EXPECT_EQ(Count("SELECT COUNT(*) " + lines + "> 1"), static_cast<long long>(appended.size()))
        << "every line appended by a process that exited 0 is stored, and no other";
    for (double packs : appended)
        EXPECT_EQ(Count("SELECT COUNT(*) " + lines + "> 1 AND Packs = " + std::to_string(packs)),
                  1);
    const double first = std::get<double>(Query("SELECT Packs " + lines + "= 1")[0][0]);
    EXPECT_THAT(rowOne, ::testing::Contains(first))
        << "row 1 holds the change of a process that exited 0";
    const auto total = Query(
        "SELECT s.TaxableAmount, (SELECT SUM(d.TaxableAmount) FROM ERP_SaleDocDetail d WHERE "
        "d.SaleDocId = s.SaleDocId) FROM ERP_SaleDocSummary s WHERE s.SaleDocId = " +
        std::to_string(note));
    ASSERT_EQ(total.size(), 1u);
    EXPECT_NEAR(std::get<double>(total[0][0]), std::get<double>(total[0][1]), 1e-6)
        << "the stored total is its lines'";
}

TEST_F(HostSharedCompanyTest, RecordsInUseAreNotDeletedUntilNothingUsesThem) {
    const long long note = Enter(kDeliveryNotes, Note(5));
    OrderedJson invoice = Note(5);
    invoice["header"].erase("ERP_SaleDoc_InventoryReason");
    invoice["lines"][0]["ReferenceDocId"] = note;
    invoice["lines"][0]["ReferenceLine"] = 1;
    const long long collecting = Enter(kInvoices, invoice);
    ASSERT_NE(collecting, 0);

    const std::string noteKey = "SaleDocId=" + std::to_string(note);
    const std::vector<std::pair<Step, std::string>> inUse = {
        {{{"doc", kDeliveryNotes, "--key", noteKey, "--delete"}, nullptr},
         "of other sales documents name"},
        {{{"doc", kCustomers, "--key", "CustSupp=BAR01", "--delete"}, nullptr},
         "2 sales documents name it"},
        {{{"doc", kItems, "--key", "Item=BIRRA66", "--delete"}, nullptr},
         "item BIRRA66 is in use and cannot be deleted"},
        {{{"doc", "ERP.Inventory.Documents.InventoryReasons", "--key", "Reason=VEN", "--delete"},
          nullptr},
         "inventory reason VEN is in use and cannot be deleted"},
        {{{"doc", "ERP.Inventory.Documents.Storages", "--key", "Storage=VUOTI", "--delete"},
          nullptr},
         "storage VUOTI is in use and cannot be deleted"},
    };
    for (const auto& [step, reason] : inUse) {
        SCOPED_TRACE(step.args[1]);
        ExpectRefused(step, reason);
    }

    // Once the invoice is gone the note goes, and with both gone nothing names the customer.
    for (const auto& [ns, key] : std::vector<std::pair<const char*, std::string>>{
             {kInvoices, "SaleDocId=" + std::to_string(collecting)},
             {kDeliveryNotes, noteKey},
             {kCustomers, "CustSupp=BAR01"}}) {
        const ProgramRun run = Calicore({{"doc", ns, "--key", key, "--delete"}, nullptr});
        EXPECT_EQ(run.exitCode, 0) << ns << ": " << run.err;
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ERP_CustSupp WHERE CustSupp = 'BAR01'"), 0);
}

TEST_F(HostSharedCompanyTest, KeysRowsAndDatesThatDoNotMatchAreRefused) {
    const long long note = Enter(kDeliveryNotes, Note(5));
    ASSERT_NE(note, 0);
    const std::string id = std::to_string(note);
    const std::string wrongNumber = "SaleDocId=" + id + "&DocNo=999";
    const std::vector<std::pair<Step, std::string>> refused = {
        {{{"show", kDeliveryNotes, "--key", wrongNumber}, nullptr}, "no record of"},
        {{{"doc", kDeliveryNotes, "--key", wrongNumber}, {{"lines", {{{"row", 1}, {"Packs", 9}}}}}},
         "no record of"},
        {{{"doc", kDeliveryNotes, "--key", wrongNumber, "--delete"}, nullptr}, "no record of"},
        {{{"doc", kDeliveryNotes, "--key", "SaleDocId=" + id},
          {{"lines", {{{"row", 4294967297LL}, {"Packs", 9}}}}}},
         "must be a row number from 1 to 2147483647"},
        {{{"doc", kDeliveryNotes, "--key", "SaleDocId=" + id},
          {{"lines", {{{"row", 2147483648LL}, {"Packs", 9}}}}}},
         "must be a row number from 1 to 2147483647"},
        {{{"doc", kDeliveryNotes},
          {{"header", {{"ERP_SaleDoc_CustSupp", "BAR01"}, {"16411", "0001-01-01"}}},
           {"lines", {{{"Item", "BIRRA66"}, {"Packs", 1}}}}}},
         "is in no fiscal year of the company"},
        {{{"doc", kDeliveryNotes},
          {{"header", {{"ERP_SaleDoc_CustSupp", "BAR01"}, {"16411", "9999-12-31"}}},
           {"lines", {{{"Item", "BIRRA66"}, {"Packs", 1}}}}}},
         "is in no fiscal year of the company"},
    };
    for (const auto& [step, reason] : refused) {
        SCOPED_TRACE(step.args[0] + " " + step.json.dump());
        ExpectRefused(step, reason);
    }
    // Both parts naming the note find it.
    const ProgramRun shown =
        Calicore({{"show", kDeliveryNotes, "--key",
                   "SaleDocId=" + id + "&DocNo=" +
                       std::get<std::string>(
                           Query("SELECT DocNo FROM ERP_SaleDoc WHERE SaleDocId = " + id)[0][0])},
                  nullptr});
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
}

}  // namespace
