// Every batch and wizard that calicore lists, given a selection that picks nothing, fails: it
// exits 1 saying there was nothing to do, and stores nothing. A run that did nothing never
// passes for one that did. The few that by nature always do something are listed with why.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "testing/CalicoreScenario.h"

// Named, not anonymous: the program's files are built together and have names of their own.
namespace nothing_to_do {

using ::testing::HasSubstr;

// The company a case runs on: a fresh one, or the demo's master data (customers, suppliers,
// items, storages) where the batch needs them to get as far as its selection.
enum class Company { Fresh, Demo };

struct Case {
    const char* batch;
    Company company;
    // The run's description: the selection that picks nothing, and what starts the run.
    const char* json;
    // What the run says, in the words the batch uses.
    const char* message;
};

// Every document, order, balance and line the selections could pick lies outside them: the
// fresh company has none, and the demo's dates lie in 2026 and its codes before "ZZ".
const Case kCases[] = {
    {"ERP.Items.BatchDocuments.PriceListsWizard", Company::Demo,
     R"({"pages": [{"header": {"PriceList": "L1", "ItemFrom": "ZZ1", "ItemTo": "ZZ2"}},
                   {"header": {"Markup": 10}}]})",
     "Nessun articolo aggiornato nel listino L1 per le selezioni effettuate"},
    {"ERP.Sales.BatchDocuments.SalesDocDeleting", Company::Fresh, "{}",
     "Nessun documento da cancellare per le selezioni effettuate"},
    {"ERP.Purchases.BatchDocuments.PurchasesDocDeleting", Company::Fresh, "{}",
     "Nessun documento da cancellare per le selezioni effettuate"},
    {"ERP.Sales.BatchDocuments.DeferredInvoicing", Company::Fresh, "{}",
     "Nessuna fattura generata"},
    {"ERP.Sales.BatchDocuments.SaleOrdersFulfilment", Company::Fresh, "{}",
     "Nessun ordine selezionato"},
    {"Calicore.QVServer.BatchDocuments.DocumentiAttivi", Company::Fresh, "{}",
     "Indicare il cliente: nessun documento attivo da aprire."},
    {"Calicore.QVServer.BatchDocuments.DocumentiAttivi", Company::Demo,
     R"({"header": {"Customer": "BAR01"}})", "Nessun documento attivo associato"},
    // A company rebuilt once (the demo's, whose documents asked for it) has nothing left to
    // rebuild.
    {"Calicore.QVServer.BatchDocuments.RicostruzioneVuoti", Company::Demo, "{}",
     "La ricostruzione è già stata eseguita e non è più necessaria."},
    {"Calicore.QVServer.BatchDocuments.ResoClientiVuoti", Company::Demo,
     R"({"header": {"Specificatore": "ENO02"}})",
     "Il cliente ENO02 non ha saldi vuoti nel deposito VUOTI: nessun vuoto da rendere."},
    {"Calicore.RovirAdAvorov.BatchDocuments.WizardCargoPlan", Company::Demo,
     R"({"pages": [{}, {"header": {"DataConsegna": "2026-03-10"}}, {}]})",
     "NON esistono Ordini da Elaborare!!.."},
    {"Calicore.Rizezudu.BatchDocuments.WCChartManager", Company::Fresh,
     R"({"header": {"FromDate": "2026-03-01", "ToDate": "2026-03-31"}})", "Nessun dato estratto"},
    {"Calicore.Rizezudu.BatchDocuments.RicostruzioneRizezudu", Company::Demo,
     R"({"header": {"Movements": true, "Contracts": true, "DataInizio": "2026-01-01",
                    "DataFine": "2026-01-31"}})",
     "Nessun movimento né contratto da ricostruire nel periodo"},
    {"Calicore.Rizezudu.BatchDocuments.WizardRizezudu", Company::Demo,
     R"({"pages": [{"header": {"Cliente": "ENO02"}}, {}]})",
     "Nessun bene in comodato presso il cliente ENO02"},
    {"Calicore.Rizezudu.BatchDocuments.RicostruzioneId", Company::Fresh, "{}",
     "Nessun intervento da numerare"},
    {"Calicore.DezudAreduvurodo.BatchDocuments.WizardCreaCommPlan", Company::Demo,
     R"({"pages": [{"header": {"Supplier": "BIRRIFICIO", "CommDiscount": true}},
                   {"header": {"Tutti": false, "SelArticoli": true, "DaArticolo": "ZZ1",
                               "AArticolo": "ZZ2"}}, {},
                   {"grid": "WizardCommPlan",
                    "lines": [{"Descrizione": "Base", "DiscountValue": "10,5",
                               "Startingdate": "2026-01-01"}]}]})",
     "Nessun articolo per le selezioni effettuate."},
    {"Calicore.DezudAreduvurodo.BatchDocuments.InizializzazioneLotti", Company::Demo,
     R"({"header": {"Lotto": "L1", "Deposito": "SEDE"}, "commands": ["GeneraLotti"]})",
     "Nessun articolo selezionato: nessun lotto da generare"},
    {"Calicore.DezudAreduvurodo.BatchDocuments.ModificaScontoCommerciale", Company::Demo,
     R"({"header": {"Fornitore": "BIRRIFICIO", "DaData": "2026-01-01", "AData": "2026-01-31"}})",
     "nessun documento modificato"},
    {"Calicore.DezudAreduvurodo.BatchDocuments.CopiaPiano", Company::Fresh,
     R"({"header": {"PlanDate": "2026-03-10", "DaData": "2027-01-01", "AData": "2027-12-31"}})",
     "Nessuna riga del piano da copiare"},
    {"Calicore.VuvaradEzovovuzoviv.BatchDocuments.GeneraMovimentiPubblicita", Company::Fresh, "{}",
     "Nessun movimento pubblicitario generato"},
    {"Calicore.VuvaradEzovovuzoviv.BatchDocuments.EndYearBudget", Company::Fresh,
     R"({"pages": [{}, {}]})", "Nessun budget raggiunto"},
    {"Calicore.VuvaradEzovovuzoviv.BatchDocuments.EndYearBudget", Company::Fresh, "{}",
     "Nessun budget calcolato"},
    {"Calicore.VuvaradEzovovuzoviv.BatchDocuments.CopiaBudget", Company::Fresh, "{}",
     "Nessun cliente selezionato ha un budget"},
};

// Those that by nature always do something, with why.
const std::map<std::string, std::string> kAlwaysDoSomething = {
    {"ERP.Inventory.BatchDocuments.InventoryClosing",
     "records the year as closed even when no item has anything to carry into the next, so that "
     "the saves after it write the next year's openings; run again on a year closed with "
     "nothing to carry, it fails saying so (its own test)"},
    {"Calicore.QVTeleAccise.BatchDocuments.ExportDogana",
     "writes the period's customs file even without movements, an empty one, and says so in "
     "its messages (\"Non ci sono Dati da esportare.Il file generato è vuoto.\")"},
    {"Calicore.Rizezudu.BatchDocuments.LoadInfoTechnicians",
     "the read-only detail the workload chart opens on one of its bars: it has no work of its "
     "own to run"},
};

class NothingToDoTest : public CalicoreScenario {
protected:
    NothingToDoTest() : CalicoreScenario("nothing-to-do-") {}

    // The batches and wizards the loaded libraries register, without the "Document." prefix.
    std::set<std::string> Listed() const {
        const auto file = folder / "list.json";
        EXPECT_EQ(Calicore("list --db " + Db() + " > '" + file.string() + "'").exitCode, 0);
        // The notes a fresh company's windows leave on standard error come before the list.
        std::ifstream in(file);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        std::set<std::string> batches;
        for (const auto& entry : nlohmann::json::parse(text.substr(text.find("[\n")))) {
            const std::string kind = entry["kind"];
            if (kind != "batch" && kind != "wizard") continue;
            std::string name = entry["namespace"];
            if (name.rfind("Document.", 0) == 0) name.erase(0, 9);
            batches.insert(name);
        }
        return batches;
    }
    void Walk(Company company) {
        for (const Case& c : kCases) {
            if (c.company != company) continue;
            SCOPED_TRACE(std::string(c.batch) + " " + c.json);
            std::ofstream(folder / "run.json") << c.json;
            const auto before = Dump();
            const ProgramRun run =
                Calicore(std::string("run ") + c.batch + " --db " + Db() +
                         " --date 2026-03-10 --json '" + (folder / "run.json").string() + "'");
            EXPECT_EQ(run.exitCode, 1) << run.output;
            EXPECT_THAT(run.output, HasSubstr(c.message));
            EXPECT_EQ(Dump(), before) << "a run with nothing to do stores nothing";
        }
    }
};

TEST_F(NothingToDoTest, EveryBatchAndWizardListedHasItsCaseOrSaysWhyItAlwaysWorks) {
    std::set<std::string> walked;
    for (const Case& c : kCases) walked.insert(c.batch);
    for (const std::string& batch : Listed()) {
        const bool listed = kAlwaysDoSomething.count(batch) > 0;
        EXPECT_TRUE(walked.count(batch) > 0 || listed) << batch << " has no case of nothing to do";
        EXPECT_FALSE(walked.count(batch) > 0 && listed) << batch << " is walked and listed";
    }
}

TEST_F(NothingToDoTest, OnAFreshCompanyEachFailsSayingItHadNothingToDo) {
    Walk(Company::Fresh);
}

TEST_F(NothingToDoTest, OnTheDemoASelectionThatPicksNothingFailsSayingSo) {
    ASSERT_EQ(Calicore("demo --db " + Db() + " --date 2026-03-10").exitCode, 0);
    Walk(Company::Demo);
}

}  // namespace nothing_to_do
