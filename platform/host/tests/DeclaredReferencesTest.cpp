// What names what, as every library of the manifest declares it: a record that a stored row
// names is not deleted, whichever library's table the row is in, and goes once the row is
// gone; and no column of any library that holds another record's code is left undeclared.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "PreparedCompany.h"
#include "ProgramRun.h"
#include "RoadCompanies.h"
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
    for (auto road : {declared_uses::MasterRecordUses, declared_uses::SalesDocumentUses,
                      declared_uses::SalesEmptiesUses, declared_uses::PurchaseDocumentUses,
                      declared_uses::PurchaseEmptiesUses, declared_uses::PlanAndAgreementUses,
                      declared_uses::LoanBranchAndAdvertisingUses,
                      declared_uses::ExciseAndVehicleUses, declared_uses::LookedUpCodeUses,
                      declared_uses::DocumentCodeUses, declared_uses::RowKindUses}) {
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
        if (!step.args.empty() && (step.args.front() == "write" || step.args.front() == "sqlite3"))
            return Prepared(step);
        Words args = step.args;
        for (std::string& arg : args)
            for (size_t at = arg.find("{folder}"); at != std::string::npos;
                 at = arg.find("{folder}"))
                arg.replace(at, 8, m_Folder.Path().string());
        args.insert(args.end(), {"--db", Db(), "--date", "2026-03-10"});
        if (!step.json.empty()) {
            const auto file = m_Folder.Path() / ("step" + std::to_string(++m_Steps) + ".json");
            std::ofstream(file) << step.json;
            args.insert(args.end(), {"--json", file.string()});
        }
        return ProgramRun::Of(Program(), args, m_Folder.Path());
    }
    // A file the next steps read, or rows the company loads from outside the system.
    ProgramRun Prepared(const Step& step) {
        ProgramRun done;
        done.exitCode = 0;
        if (step.args.front() == "write") {
            std::ofstream(m_Folder.Path() / step.args.at(1)) << step.json;
            return done;
        }
        SqlConnection company;
        company.Open(Db(), false);
        company.ExecuteScript(step.json);
        return done;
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
            return r.Keeps() && Declaration(r) == declaration;
        });
        ASSERT_NE(use, uses.end()) << declaration << " is not a declared use";
        const std::vector<DbValue> key = RefusedKey(company, use->kind, reason);
        ASSERT_FALSE(key.empty()) << declaration << ": no " << use->kind << " in " << reason;
        EXPECT_GT(RecordsInUse::RowsNaming(company, *use, key), 0)
            << declaration << " names no row of the refused " << use->kind;
        for (const RecordReference& other : uses) {
            if (!other.Keeps() || other.kind != use->kind || other.what != use->what ||
                Declaration(other) == declaration)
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

    // What `calicore` prints for `args` on the company (or on `db`), as JSON.
    nlohmann::json Described(const Words& args, const std::filesystem::path& db = {}) const {
        Words full = args;
        full.insert(full.end(),
                    {"--db", (db.empty() ? m_Folder.Path() / "company.db" : db).string()});
        const TempFolder outputs;
        const ProgramRun run = ProgramRun::Of(TestLibraries::LibDir() / ".." / "bin" / "calicore",
                                              full, outputs.Path());
        EXPECT_EQ(run.exitCode, 0) << Shown(args) << ": " << run.err;
        return nlohmann::json::parse(run.out, nullptr, false);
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

// A stored code that a field looks up in another table ("Table.Column" -> the lookup's
// table), for every field and grid column of every document the manifest's libraries register.
std::map<std::string, std::set<std::string>> LookedUp(const std::vector<nlohmann::json>& docs) {
    std::map<std::string, std::set<std::string>> looked;
    const auto read = [&looked](const nlohmann::json& field) {
        if (!field.contains("lookup") || !field["lookup"].contains("column")) return;
        looked[field["lookup"]["column"].get<std::string>()].insert(
            field["lookup"]["table"].get<std::string>());
    };
    for (const nlohmann::json& doc : docs) {
        for (const auto& field : doc["fields"]) read(field);
        for (const auto& grid : doc["grids"])
            for (const auto& column : grid["columns"]) read(column);
    }
    return looked;
}

// Looked up, but kept as typed on purpose: the code is copied into the row as a text of its
// own, and a record of that code going later leaves the row as right as it was.
const std::map<std::string, std::string>& KeptAsTyped() {
    static const std::string kNumber =
        "the document's number shown beside its id, which is the declared use";
    static const std::string kFromMessage = "a code of the customs' message, stored as read";
    static const std::map<std::string, std::string> kept = {
        {"CP_CargoPlanDetail.SaleOrdNo", kNumber},
        {"CP_CargoPlanDetail.Position",
         "the order line's number shown beside its identity, which is the declared use"},
        {"QV_AdvMaterial.DocNo", kNumber},
        {"QV_Contracts.DocNo", kNumber},
        // A specificator subdivides a storage's stock: the lookup proposes the parties, but any
        // subdivision the reason's type allows is kept.
        {"ERP_InventoryReasons.SpecificatorPhase1", "a subdivision of the stock, not a party"},
        {"ERP_InventoryReasons.SpecificatorPhase2", "a subdivision of the stock, not a party"},
        // The e-AD's codes that the customs' message sends: stored as read, whether or not the
        // company's code list holds them (a person's typing is checked by the lookup).
        {"DAA_Certificati.LinguaDescrizione", kFromMessage},
        {"DAA_Certificati.LinguaRiferimento", kFromMessage},
        {"DAA_Destinazione.LinguaDestinatario", kFromMessage},
        {"DAA_Destinazione.LinguaDestinazione", kFromMessage},
        {"DAA_Destinazione.StatoMembro", kFromMessage},
        {"DAA_Dettaglio.CPA", kFromMessage},
        {"DAA_Dettaglio.LinguaCommerciale", kFromMessage},
        {"DAA_Dettaglio.LinguaContrassegno", kFromMessage},
        {"DAA_Dettaglio.LinguaDenominazione", kFromMessage},
        {"DAA_Dettaglio.LinguaMarchio", kFromMessage},
        {"DAA_Garanzie.CodiceTipoGaranti", kFromMessage},
        {"DAA_Garanzie.LinguaGarante1", kFromMessage},
        {"DAA_Garanzie.LinguaGarante2", kFromMessage},
        {"DAA_Imballaggi.LinguaInfoSigilli", kFromMessage},
        {"DAA_Imballaggi.TipoImballaggio", kFromMessage},
        {"DAA_Spedizione.LinguaSpeditore", kFromMessage},
        {"DAA_Spedizione.LinguaSpedizione", kFromMessage},
        {"DAA_Testa.ResponsabileTrasporto", kFromMessage},
        {"DAA_Testa.TipoDestinazione", kFromMessage},
        {"DAA_Testa.TipoDurata", kFromMessage},
        {"DAA_Testa.TipoSpeditore", kFromMessage},
        {"DAA_Trasporto.LinguaAzienda", kFromMessage},
        {"DAA_Trasporto.LinguaTrasportatore", kFromMessage},
        {"DAA_Trasporto.ModoTrasporto", kFromMessage},
        {"DAA_TrasportoDettaglio.LinguaInfoAggiuntive", kFromMessage},
        {"DAA_TrasportoDettaglio.LinguaSigilli", kFromMessage},
        {"DAA_TrasportoDettaglio.UnitaTrasporto", kFromMessage},
    };
    return kept;
}

// Lookups on a table no record kind is stored in, and why.
const std::map<std::string, std::string>& NoKindIn() {
    static const std::map<std::string, std::string> tables = {
        {"ERP_CompanyFiscalYears", "a fiscal year is a year: the calendar, no record deleted"},
    };
    return tables;
}

// The kinds whose records are the rows of their table with a flag ticked: switching it off is
// a deletion of the record.
const std::set<std::string>& FlagKinds() {
    static const std::set<std::string> kinds = {"container", "purchase container", "lent good",
                                                "advertising item"};
    return kinds;
}

// A company with every option on that adds a lookup to a document: pallet management, excise
// duties and the empties kept per branch in the sales parameters, the same in the purchases',
// an intra-EU supplier and a lot-managed item. Made once per build.
std::filesystem::path EveryOptionOn() {
    const std::vector<CompanyFilesScenario::Command> recipe = [] {
        std::vector<CompanyFilesScenario::Command> commands = {
            {"init", ""},
            RoadCompanies::Unit("BT"),
            RoadCompanies::Account("OWED"),
            RoadCompanies::Account("EXCISE"),
            {"doc Calicore.QVServer.Documents.CalicoreDefault",
             R"({"header": {"QV_SaleDefault_PalletManagement": true,
                 "QV_SaleDefault_IsInlandDuty": true, "QV_SaleDefault_IsBranchStorage": true}})"},
            {"doc Calicore.VodezAzeduvaz.Documents.VodezAzeduvazDefault",
             R"({"header": {"QV_PurchaseDefault_PalletManagement": true}})"},
            {"doc ERP.Items.Documents.Items",
             R"({"header": {"ERP_Item_Item": "LOTTO", "ERP_Item_BaseUoM": "BT",
                 "ERP_ItemsGoodsData_LotManaged": true}})"}};
        const auto intra = RoadCompanies::IntraEUSupplier();
        commands.insert(commands.end(), intra.begin(), intra.end());
        return commands;
    }();
    return PreparedCompany::Of(recipe, [&](const std::filesystem::path& db) {
        const TempFolder steps;
        for (const CompanyFilesScenario::Command& command : recipe) {
            Words args;
            std::istringstream words(command.args);
            for (std::string word; words >> word;) args.push_back(word);
            args.insert(args.end(), {"--db", db.string(), "--date", "2026-03-10"});
            if (!command.json.empty()) {
                std::ofstream(steps.Path() / "step.json") << command.json;
                args.insert(args.end(), {"--json", (steps.Path() / "step.json").string()});
            }
            const ProgramRun run = ProgramRun::Of(
                TestLibraries::LibDir() / ".." / "bin" / "calicore", args, steps.Path());
            ASSERT_EQ(run.exitCode, 0) << command.args << ": " << run.err << run.out;
        }
    });
}

// Every field that looks a code up in another table keeps it in a column that is a declared use
// of a record kind stored in that table (or the record's own key, which a browse looks up).
// Walked on a company with every option on, so that the lookups only an option adds are met.
TEST_F(DeclaredReferencesSchemaTest, EveryLookedUpColumnIsADeclaredUseOfTheLookupsKind) {
    const SqlCatalog& catalog = m_Company.GetCatalog();
    const std::filesystem::path prepared = EveryOptionOn();
    ASSERT_FALSE(prepared.empty()) << "the company with every option on";
    const std::filesystem::path db = m_Folder.Path() / "options.db";
    std::filesystem::copy_file(prepared, db);
    std::vector<std::string> namespaces;
    for (const auto& entry : Described({"list"}, db)) namespaces.push_back(entry["namespace"]);
    ASSERT_GT(namespaces.size(), 50u);
    std::vector<nlohmann::json> docs;
    for (size_t from = 0; from < namespaces.size(); from += 4) {
        std::vector<std::future<nlohmann::json>> batch;
        for (size_t i = from; i < std::min(from + 4, namespaces.size()); ++i)
            batch.push_back(std::async(std::launch::async, [this, &db, ns = namespaces[i]] {
                return Described({"describe", ns}, db);
            }));
        for (auto& running : batch) docs.push_back(running.get());
    }
    std::set<std::string> kindless, undeclared;
    const auto looked = LookedUp(docs);
    ASSERT_GT(looked.size(), 30u);
    for (const auto& [stored, tables] : looked) {
        const std::string table = stored.substr(0, stored.find('.'));
        const std::string column = stored.substr(stored.find('.') + 1);
        if (KeptAsTyped().count(stored)) continue;
        for (const std::string& lookupTable : tables) {
            // A record's own document finds it by its code or number.
            if (EqualNoCase(table, lookupTable)) continue;
            if (NoKindIn().count(lookupTable)) continue;
            const std::string lookup = stored + " -> " + lookupTable;
            std::set<std::string> kinds;
            for (const RecordKind& k : catalog.GetKinds())
                if (EqualNoCase(k.table, lookupTable)) kinds.insert(k.kind);
            const bool declared = std::any_of(
                catalog.GetReferences().begin(), catalog.GetReferences().end(),
                [&](const RecordReference& r) {
                    return kinds.count(r.kind) && EqualNoCase(r.table, table) &&
                           std::find(r.columns.begin(), r.columns.end(), column) != r.columns.end();
                });
            if (kinds.empty()) {
                kindless.insert(lookupTable + " (looked up by " + stored + ")");
            } else if (!declared) {
                undeclared.insert(lookup);
            }
        }
    }
    const auto listed = [](const std::set<std::string>& names) {
        std::string all;
        for (const std::string& name : names) all += "\n  " + name;
        return all;
    };
    EXPECT_THAT(kindless, ::testing::IsEmpty())
        << "a lookup's table holds no record kind: declare the kind next to the table"
        << listed(kindless);
    EXPECT_THAT(undeclared, ::testing::IsEmpty())
        << "each column below keeps a code a lookup finds: declare it as a use of the kind"
        << listed(undeclared);
    for (const auto& [stored, why] : KeptAsTyped())
        EXPECT_TRUE(looked.count(stored)) << stored << " is looked up no more: " << why;
    // A record whose flag makes it one of a kind is typed where the kind's lookup offers it:
    // every use of such a kind that a row takes from a person is one the walk meets, looking
    // the kind's own table up.
    std::set<std::string> unseen;
    for (const RecordReference& use : catalog.GetReferences()) {
        if (use.role != RecordReference::USE || !FlagKinds().count(use.kind)) continue;
        const std::string stored = use.table + "." + use.columns.front();
        const RecordKind* kind = nullptr;
        for (const RecordKind& k : catalog.GetKinds())
            if (k.kind == use.kind) kind = &k;
        const auto found = looked.find(stored);
        const bool seen =
            kind && found != looked.end() &&
            std::any_of(found->second.begin(), found->second.end(),
                        [&](const std::string& t) { return EqualNoCase(t, kind->table); });
        if (!seen) unseen.insert(use.kind + ": " + stored);
    }
    EXPECT_THAT(unseen, ::testing::IsEmpty())
        << "a use of a kind kept by a flag that no field looks up in the kind's table"
        << listed(unseen);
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
        {"sale area: QV_TransportCost.Area", kOutside},
        // The sales documents have no area field, and no road copies one into them (the order's
        // stays on the order, the entries take the purchase documents').
        {"sale area: ERP_SaleDoc.Area", "written by no road: a sales document takes no area"},
    };
    return uses;
}

// Kinds of record no road of the program deletes: their uses keep them should one be built, and
// no case can walk a refusal.
const std::map<std::string, std::string>& NeverDeleted() {
    static const std::map<std::string, std::string> kinds = {};
    return kinds;
}

// The customs' own code tables come with the module and no road deletes a code.
bool IsNeverDeleted(const std::string& kind) {
    return NeverDeleted().count(kind) || kind.rfind("customs code", 0) == 0;
}

// Uses declared from their lookups whose refusal no case walks yet: each keeps its record, as the
// deletion reads it like any other, but its road through the program is still to be written.
const std::set<std::string>& NotYetWalked() {
    static const std::set<std::string> uses = {};
    return uses;
}

TEST_F(DeclaredReferencesSchemaTest, EveryDeclaredUseIsWalkedOrListedAsNeverStanding) {
    std::set<std::string> walked;
    for (const UseCase& use : Cases())
        for (const Refusal& refusal : use.refusals)
            walked.insert(refusal.walks.begin(), refusal.walks.end());
    std::set<std::string> declared;
    for (const RecordReference& use : m_Company.GetCatalog().GetReferences()) {
        if (!use.Keeps() || IsNeverDeleted(use.kind)) continue;
        const std::string declaration = Declaration(use);
        declared.insert(declaration);
        const int where = walked.count(declaration) + NeverStanding().count(declaration) +
                          NotYetWalked().count(declaration);
        EXPECT_EQ(where, 1) << "\"" << declaration
                            << "\": walk it with a case, or list it as never standing, saying why";
    }
    for (const std::string& use : walked) EXPECT_TRUE(declared.count(use)) << use;
    for (const auto& [use, why] : NeverStanding()) EXPECT_TRUE(declared.count(use)) << use;
    for (const std::string& use : NotYetWalked()) EXPECT_TRUE(declared.count(use)) << use;
}

}  // namespace

namespace {

// A command run with part of the manifest (the host's libraries alone) still reads what the
// libraries left out declared: their tables hold rows that name the host's records.
TEST(DeclaredReferencesManifestTest, APartialManifestKeepsTheUsesOfTheLibrariesLeftOut) {
    const TempFolder folder;
    const auto program = TestLibraries::LibDir() / ".." / "bin" / "calicore";
    const std::string db = (folder.Path() / "company.db").string();
    const auto run = [&](Words args, const std::string& json = "") {
        args.insert(args.end(), {"--db", db});
        if (!json.empty()) {
            const auto file = folder.Path() / "step.json";
            std::ofstream(file) << json;
            args.insert(args.end(), {"--json", file.string()});
        }
        return ProgramRun::Of(program, args, folder.Path());
    };
    ASSERT_EQ(run({"init"}).exitCode, 0);
    ASSERT_EQ(run({"doc", "ERP.Items.Documents.UnitsOfMeasure"},
                  R"({"header": {"ERP_UnitsOfMeasure_UnitOfMeasure": "NR"}})")
                  .exitCode,
              0);
    ASSERT_EQ(
        run({"doc", declared_uses::kItemsNs}, declared_uses::Container("BOTT", false)).exitCode, 0);
    ASSERT_EQ(
        run({"doc", declared_uses::kItemsNs}, declared_uses::Container("CASSA", true)).exitCode, 0);
    const ProgramRun bill =
        run({"doc", "Calicore.QVServer.Documents.AnagraficaDistinta"},
            R"({"header": {"QV_SaleEmptyBOM_EmptyBOM": "CASSA"}, "lines": [{"Empty": "BOTT"}]})");
    ASSERT_EQ(bill.exitCode, 0) << bill.err;

    // The host's own libraries, without a single one of the system's.
    const auto partial = folder.Path() / "host.manifest";
    {
        std::ifstream full(TestLibraries::LibDir() / LibraryManifest::kFileName);
        std::ofstream host(partial);
        for (std::string line; std::getline(full, line);)
            if (line.rfind("Erp", 0) == 0) {
                // Each library found where the build put it, wherever the manifest is.
                const size_t file = line.find('\t') + 1;
                const size_t end = line.find('\t', file);
                host << line.substr(0, file)
                     << (TestLibraries::LibDir() / line.substr(file, end - file)).string()
                     << line.substr(end) << "\n";
            }
    }
    SqlConnection before;
    before.Open(db, false);
    const auto rows = CalicoreScenario::Dump(before);
    before.Close();
    const ProgramRun refused = run({"doc", declared_uses::kItemsNs, "--key", "Item=BOTT",
                                    "--delete", "--manifest", partial.string()});
    EXPECT_EQ(refused.exitCode, 1) << refused.out;
    EXPECT_THAT(refused.err,
                HasSubstr("item BOTT is in use and cannot be deleted: 1 line of bills of "
                          "containers names it"));
    SqlConnection after;
    after.Open(db, false);
    EXPECT_EQ(CalicoreScenario::Dump(after), rows) << "a refused deletion changes nothing";
    after.Close();

    // Once the bill is gone, the same partial run deletes the item.
    ASSERT_EQ(run({"doc", "Calicore.QVServer.Documents.AnagraficaDistinta", "--key",
                   "EmptyBOM=CASSA", "--delete"})
                  .exitCode,
              0);
    const ProgramRun deleted = run({"doc", declared_uses::kItemsNs, "--key", "Item=BOTT",
                                    "--delete", "--manifest", partial.string()});
    EXPECT_EQ(deleted.exitCode, 0) << deleted.err;
}

}  // namespace
