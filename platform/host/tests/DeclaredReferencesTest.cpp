// What names what, as every library of the manifest declares it: a record that a stored row
// names is not deleted, whichever library's table the row is in, and goes once the row is
// gone; and no column of any library that holds another record's code is left undeclared.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "TempFolder.h"
#include "TestLibraries.h"
#include "host/LibraryLoader.h"
#include "host/LibraryManifest.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/RecordsInUse.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlText.h"
#include "testing/CalicoreScenario.h"
#include "uses/DeclaredUse.h"

using ::testing::HasSubstr;

namespace {

using declared_uses::Refusal;
using declared_uses::Step;
using declared_uses::UseCase;
using Words = declared_uses::Words;

std::vector<UseCase> Cases() {
    std::vector<UseCase> all;
    for (auto road :
         {declared_uses::MasterRecordUses, declared_uses::SalesDocumentUses,
          declared_uses::SalesEmptiesUses, declared_uses::PurchaseDocumentUses,
          declared_uses::PurchaseEmptiesUses, declared_uses::PlanAndAgreementUses,
          declared_uses::LoanBranchAndAdvertisingUses, declared_uses::ExciseAndVehicleUses}) {
        std::vector<UseCase> cases = road();
        all.insert(all.end(), cases.begin(), cases.end());
    }
    return all;
}

std::string Shown(const Words& args) {
    std::string shown;
    for (const std::string& arg : args) shown += (shown.empty() ? "" : " ") + arg;
    return shown;
}

std::string Declaration(const RecordReference& use) {
    std::string columns;
    for (const std::string& column : use.columns) columns += (columns.empty() ? "" : ",") + column;
    return use.kind + ": " + use.table + "." + columns;
}

class DeclaredReferencesTest : public ::testing::TestWithParam<UseCase> {
protected:
    // One seeded company for every case; each case works on its own copy.
    static void SetUpTestSuite() {
        s_pSeeded = new TempFolder;
        const ProgramRun seed = ProgramRun::Of(
            Program(), {"demo", "--seed", "--db", (s_pSeeded->Path() / "company.db").string()},
            s_pSeeded->Path());
        ASSERT_EQ(seed.exitCode, 0) << seed.err;
    }
    static void TearDownTestSuite() {
        delete s_pSeeded;
        s_pSeeded = nullptr;
    }
    void SetUp() override { std::filesystem::copy_file(s_pSeeded->Path() / "company.db", Db()); }
    static std::filesystem::path Program() {
        return TestLibraries::LibDir() / ".." / "bin" / "calicore";
    }
    std::string Db() const { return (m_Folder.Path() / "company.db").string(); }
    ProgramRun Calicore(const Step& step) {
        Words args = step.args;
        args.insert(args.end(), {"--db", Db(), "--date", "2026-03-10"});
        if (!step.json.empty()) {
            const auto file = m_Folder.Path() / ("step" + std::to_string(++m_Steps) + ".json");
            std::ofstream(file) << step.json;
            args.insert(args.end(), {"--json", file.string()});
        }
        return ProgramRun::Of(Program(), args, m_Folder.Path());
    }
    // Every row of every table, in a stable order.
    std::vector<std::vector<DbValue>> Dump() const {
        SqlConnection company;
        company.Open(Db(), false);
        return CalicoreScenario::Dump(company);
    }

    // The refusal `reason` comes from `declaration`'s own rows: they name the record it
    // refuses, no other column with the same name in reasons does, and the reason names them.
    void ExpectWalked(const std::string& declaration, const std::string& reason) {
        SqlConnection company;
        company.Open(Db(), false);
        LibraryLoader loader;
        loader.LoadManifest(TestLibraries::LibDir() / LibraryManifest::kFileName, &company);
        const SqlCatalog& catalog = company.GetCatalog();
        const auto& uses = catalog.GetReferences();
        const auto use = std::find_if(uses.begin(), uses.end(), [&](const RecordReference& r) {
            return r.role == RecordReference::USE && Declaration(r) == declaration;
        });
        ASSERT_NE(use, uses.end()) << declaration << " is not a declared use";
        const std::vector<DbValue> key = RefusedKey(company, use->kind, reason);
        ASSERT_FALSE(key.empty()) << declaration << ": no " << use->kind << " in " << reason;
        EXPECT_GT(RecordsInUse::RowsNaming(company, *use, key), 0)
            << declaration << " names no row of the refused " << use->kind;
        for (const RecordReference& other : uses) {
            if (other.role != RecordReference::USE || other.kind != use->kind ||
                other.what != use->what || Declaration(other) == declaration)
                continue;
            EXPECT_EQ(RecordsInUse::RowsNaming(company, other, key), 0)
                << declaration << ": " << Declaration(other)
                << " names the record too, so the reason may be its own; name another there";
        }
        EXPECT_TRUE(reason.find(use->what + " name it") != std::string::npos ||
                    reason.find(RecordsInUse::OneUserOf(use->what) + " names it") !=
                        std::string::npos)
            << declaration << ": the reason does not name " << use->what << ": " << reason;
    }
    // The key of the record of `kind` that `reason` refuses to delete, read back from the
    // kind's table: the reason names it by its label or by its key's parts.
    static std::vector<DbValue> RefusedKey(SqlConnection& company, const std::string& kind,
                                           const std::string& reason) {
        const std::string tail = " is in use and cannot be deleted";
        const size_t end = reason.find(tail);
        const size_t start = reason.rfind(kind + " ", end);
        if (end == std::string::npos || start == std::string::npos) return {};
        const std::string subject =
            reason.substr(start + kind.size() + 1, end - start - kind.size() - 1);
        for (const RecordKind& k : company.GetCatalog().GetKinds()) {
            if (k.kind != kind) continue;
            std::string columns, where;
            std::vector<DbValue> params;
            for (const std::string& column : k.keyColumns)
                columns += (columns.empty() ? "" : ", ") + QuoteSqlName(column);
            if (!k.labelColumn.empty()) {
                where = QuoteSqlName(k.labelColumn) + " = ?";
                params.push_back(subject);
            } else {
                const Words parts = SplitWords(subject, k.keyColumns.size());
                for (size_t i = 0; i < parts.size(); ++i) {
                    where +=
                        (where.empty() ? "" : " AND ") + QuoteSqlName(k.keyColumns[i]) + " = ?";
                    params.push_back(parts[i]);
                }
            }
            if (!k.typeColumn.empty()) {
                where += " AND " + QuoteSqlName(k.typeColumn) + " = ?";
                params.push_back(k.type);
            }
            const auto rows = company.Query(
                "SELECT " + columns + " FROM " + QuoteSqlName(k.table) + " WHERE " + where, params);
            if (rows.size() == 1) return rows.front();
        }
        return {};
    }
    // `text` cut at its first `count` - 1 spaces.
    static Words SplitWords(const std::string& text, size_t count) {
        Words parts;
        size_t from = 0;
        while (parts.size() + 1 < count) {
            const size_t space = text.find(' ', from);
            if (space == std::string::npos) break;
            parts.push_back(text.substr(from, space - from));
            from = space + 1;
        }
        parts.push_back(text.substr(from));
        return parts;
    }

    static TempFolder* s_pSeeded;
    TempFolder m_Folder;
    int m_Steps = 0;
};

TempFolder* DeclaredReferencesTest::s_pSeeded = nullptr;

TEST_P(DeclaredReferencesTest, ARecordANamingRowKeepsIsDeletedOnceTheRowIsGone) {
    const UseCase& use = GetParam();
    for (const Step& step : use.make) {
        const ProgramRun made = Calicore(step);
        ASSERT_EQ(made.exitCode, 0) << Shown(step.args) << ": " << made.err << made.out;
    }
    const auto before = Dump();
    for (const Refusal& refusal : use.refusals) {
        const ProgramRun run = Calicore(refusal.deletion);
        EXPECT_EQ(run.exitCode, 1) << Shown(refusal.deletion.args) << ": " << run.out;
        EXPECT_THAT(run.err, HasSubstr(refusal.reason));
        EXPECT_EQ(Dump(), before) << "a refused deletion changes nothing";
        for (const std::string& declaration : refusal.walks) ExpectWalked(declaration, run.err);
    }
    for (const Step& step : use.release) {
        const ProgramRun run = Calicore(step);
        ASSERT_EQ(run.exitCode, 0) << Shown(step.args) << ": " << run.err;
    }
    for (const Refusal& refusal : use.refusals) {
        const ProgramRun run = Calicore(refusal.deletion);
        EXPECT_EQ(run.exitCode, 0) << Shown(refusal.deletion.args) << ": " << run.err;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDeclaredUse, DeclaredReferencesTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

// A fresh company with every library of the manifest loaded, for reading what they declare.
class DeclaredReferencesSchemaTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string db = (m_Folder.Path() / "company.db").string();
        const ProgramRun init = ProgramRun::Of(TestLibraries::LibDir() / ".." / "bin" / "calicore",
                                               {"init", "--db", db}, m_Folder.Path());
        ASSERT_EQ(init.exitCode, 0) << init.err;
        m_Company.Open(db, false);
        m_Loader.LoadManifest(TestLibraries::LibDir() / LibraryManifest::kFileName, &m_Company);
    }

    TempFolder m_Folder;
    SqlConnection m_Company;
    LibraryLoader m_Loader;
};

// The columns whose name says they hold the code of a record of another table, and the few
// that hold free text on purpose.
TEST_F(DeclaredReferencesSchemaTest, EveryColumnNamingAnotherRecordIsDeclared) {
    SqlConnection& company = m_Company;
    const SqlCatalog& catalog = company.GetCatalog();

    // A column whose name ends so holds the code of an item, a customer, a supplier, a storage, a
    // reason, a technician, an intervention type, an advertising category, a vehicle, a driver, a
    // turn, an expiry type, a period, a register, a sale order or a producer.
    const std::regex naming(
        ".*(Item|Empty|EmptyBOM|Customer|CustSupp|Supplier|Storage|Reason|Technician|"
        "Intervention|Category|Vehicle|Driver|DriverVendor|VehicleTurn|ExpirationType|Period|"
        "RegisterType|OrdId|Ord_Id|OrderId|Producer)|Storage.*",
        std::regex::icase);
    // Named so, but no record's code: a description kept as typed, a quantity, a flag, the
    // number of a fiscal period.
    const std::set<std::string> notAReference = {"QV_BranchInterventions.DescriIntervention",
                                                 "QV_BranchInterventions.DescriTechnician",
                                                 "QV_InterventionItems.DescriIntervention",
                                                 "QV_InterventionItems.DescriTechnician",
                                                 "QV_EmptyCustomer.MaxQtaEmpty",
                                                 "QV_PurchaseDefault.IndipendentEmpty",
                                                 "QV_SaleDefault.IndipendentEmpty",
                                                 "ERP_ItemsFiscalData.FiscalPeriod",
                                                 "ERP_ItemsStorageQty.FiscalPeriod",
                                                 "ERP_LotsStoragesQty.FiscalPeriod",
                                                 "QV_SaleEmptyDue.FiscalPeriod"};
    std::set<std::string> undeclared;
    for (const SqlCatalog::Entry& entry : catalog.GetEntries()) {
        if (entry.kind != SqlCatalog::TABLE) continue;
        for (const auto& column :
             company.Query("SELECT name FROM pragma_table_info(?)", {entry.tableName})) {
            const std::string name = std::get<std::string>(column[0]);
            // A flag (IsBranchStorage) names nothing.
            if (!std::regex_match(name, naming) || name.rfind("Is", 0) == 0) continue;
            const std::string where = entry.tableName + "." + name;
            if (notAReference.count(where)) continue;
            const bool ownKey = std::any_of(
                catalog.GetKinds().begin(), catalog.GetKinds().end(), [&](const RecordKind& k) {
                    return EqualNoCase(k.table, entry.tableName) &&
                           std::find(k.keyColumns.begin(), k.keyColumns.end(), name) !=
                               k.keyColumns.end();
                });
            const bool declared = std::any_of(
                catalog.GetReferences().begin(), catalog.GetReferences().end(),
                [&](const RecordReference& r) {
                    return EqualNoCase(r.table, entry.tableName) &&
                           std::find(r.columns.begin(), r.columns.end(), name) != r.columns.end();
                });
            if (!ownKey && !declared) undeclared.insert(where);
        }
    }
    EXPECT_THAT(undeclared, ::testing::IsEmpty())
        << "each column above names another record: declare it next to its table";
    // Every use is of a kind some library declares, on a catalogued table.
    for (const RecordReference& r : catalog.GetReferences()) {
        EXPECT_TRUE(catalog.Find(r.table)) << r.table;
        EXPECT_TRUE(std::any_of(catalog.GetKinds().begin(), catalog.GetKinds().end(),
                                [&](const RecordKind& k) { return k.kind == r.kind; }))
            << r.kind << " of " << r.table;
    }
}

// The uses no row can stand for when a deletion reads them: declared, so that the record is kept
// should one ever stand, but no road of the program leaves one to walk.
const std::map<std::string, std::string>& NeverStanding() {
    // The rows of a save's empties postings still owed: the next command, the deletion itself,
    // finishes or takes back the postings before anything else.
    static const std::string kOwed = "owed postings, finished by the next command first";
    // Written by no road: the empties postings take their storages from the reason.
    static const std::string kFromTheReason = "written by no road; the storage is the reason's";
    // Tables whose documents belong to modules outside the system: nothing here writes them.
    static const std::string kOutside = "written by modules outside the system";
    static const std::map<std::string, std::string> uses = {
        {"customer: QV_InternalSSCC.Customer", kOutside},
        {"customer: QV_SaleEmptyDue.Customer", kOwed},
        {"customer: QV_SupplierSSCC.Customer", kOutside},
        {"item: QV_InternalSSCCDetail.Item", kOutside},
        {"item: QV_SaleEmptyDue.Item", kOwed},
        {"item: QV_SupplierSSCCDetail.Item", kOutside},
        {"item: QV_TransportCost.Empty", kOutside},
        {"storage: QV_PurchaseEmptyMov.StoragePhase1", kFromTheReason},
        {"storage: QV_PurchaseEmptyMov.StoragePhase2", kFromTheReason},
        {"storage: QV_SaleEmptyDue.Storage", kOwed},
        {"storage: QV_SaleEmptyMov.StoragePhase2", kFromTheReason},
        {"storage: QV_TransportCost.Storage", kOutside},
        {"supplier: QV_SupplierSSCC.Supplier", kOutside},
    };
    return uses;
}

TEST_F(DeclaredReferencesSchemaTest, EveryDeclaredUseIsWalkedOrListedAsNeverStanding) {
    std::set<std::string> walked;
    for (const UseCase& use : Cases())
        for (const Refusal& refusal : use.refusals)
            walked.insert(refusal.walks.begin(), refusal.walks.end());
    std::set<std::string> declared;
    for (const RecordReference& use : m_Company.GetCatalog().GetReferences()) {
        if (use.role != RecordReference::USE) continue;
        const std::string declaration = Declaration(use);
        declared.insert(declaration);
        const int where = walked.count(declaration) + NeverStanding().count(declaration);
        EXPECT_EQ(where, 1) << "\"" << declaration
                            << "\": walk it with a case, or list it as never standing, saying why";
    }
    for (const std::string& use : walked) EXPECT_TRUE(declared.count(use)) << use;
    for (const auto& [use, why] : NeverStanding()) EXPECT_TRUE(declared.count(use)) << use;
}

}  // namespace
