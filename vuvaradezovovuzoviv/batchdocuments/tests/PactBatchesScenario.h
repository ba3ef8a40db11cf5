/*
 * Drives the calicore program for the test cases: each helper writes a JSON document into the
 * scenario's folder, runs one command on the scenario's database, and returns the run or asserts
 * that it exited with 0. Masters hands EnterMasters to Prepared, which decides whether the data
 * has to be entered. EnterMasters enters what others refer to first, so the category and the unit
 * come before the items that name them. Doc, Run and Budget each reuse one file name, so calls
 * must follow one another.
 */
#pragma once
// A fresh company with what the agreements procedures read, entered with "calicore": a
// customer, the quantity category FR (band 1 up to 100, 10 every 10; band 2 up to 200, 20
// once), FRIGO accruing by it, GADGET consuming credit, BIRRA no advertising material.
#include <fstream>
#include <string>
#include <vector>

#include "testing/CalicoreScenario.h"

namespace pactbatchtests {

using Rows = std::vector<std::vector<DbValue>>;

constexpr const char* kInvoiceNs = "ERP.Sales.Documents.Invoice";
constexpr const char* kCreditNoteNs = "ERP.Sales.Documents.CreditNote";
constexpr const char* kReceiptNs = "ERP.Sales.Documents.Receipt";

class PactBatchesScenario : public CalicoreScenario {
protected:
    PactBatchesScenario() : CalicoreScenario("pactbatches-scenario-") {}

    ProgramRun Doc(const std::string& ns, const std::string& json,
                   const std::string& date = "2026-03-02") const {
        const std::filesystem::path file = folder / "doc.json";
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the program opens the file. The next call overwrites it.
        std::ofstream(file) << json;
        return Calicore("doc " + ns + " --db " + Db() + " --json '" + file.string() + "' --date " +
                        date);
    }
    // The default date is 2026-03-20, later than Doc's 2026-03-02, so that by default a procedure
    // runs after the documents it has to read.
    ProgramRun Run(const std::string& ns, const std::string& json,
                   const std::string& date = "2026-03-20") const {
        const std::filesystem::path file = folder / "run.json";
        std::ofstream(file) << json;
        return Calicore("run " + ns + " --db " + Db() + " --json '" + file.string() + "' --date " +
                        date);
    }
    // Code and name enter the JSON unescaped, so a quote or a backslash in them would break it. A
    // failed ASSERT_EQ leaves only this method, which is why EnterMasters wraps the calls in
    // ASSERT_NO_FATAL_FAILURE.
    void Customer(const char* code, const char* name) {
        const ProgramRun run = Doc("ERP.CustomersSuppliers.Documents.Customers",
                                   std::string(R"({"header": {"ERP_CustSupp_CustSupp": ")") + code +
                                       R"(", "ERP_CustSupp_CompanyName": ")" + name + R"("}})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    // The customer's budget rows of the year, typed into its budget tab.
    void Budget(const std::string& customer, const std::string& lines,
                const std::string& date = "2026-03-02") {
        // The caller gives lines as a whole JSON array, brackets included. The grid name must be
        // the one the budget tab gives its link.
        std::ofstream(folder / "budget.json")
            << R"({"grid": "CustomerBudget", "lines": )" + lines + "}";
        const ProgramRun run = Calicore("doc ERP.CustomersSuppliers.Documents.Customers --db " +
                                        Db() + " --key CustSupp=" + customer + " --json '" +
                                        (folder / "budget.json").string() + "' --date " + date);
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    // Entered once per build on a fresh company and copied by the cases after.
    void Masters() {
        Prepared("PactBatchesScenario::Masters", [this] { EnterMasters(); });
    }
    void EnterMasters() {
        ProgramRun run =
            Calicore("run Calicore.QVServer.BatchDocuments.RicostruzioneVuoti --db " + Db());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        ASSERT_NO_FATAL_FAILURE(Customer("C001", "Bar Centrale"));
        ASSERT_NO_FATAL_FAILURE(Customer("C002", "Bar Sport"));
        // Must precede the items, as FRIGO carries this category. Leaving Ogni out of the second
        // band is what makes its 20 a single amount and not a repeated one.
        run = Doc("Calicore.VuvaradEzovovuzoviv.Documents.AdvCategory", R"({
            "header": {"QV_AdvCategory_Category": "FR", "QV_AdvCategory_Description": "Frigo",
                       "QV_AdvCategory_ValidityStartingDate": "2026-01-01"},
            "lines": [{"Fino A": 100, "Matura": 10, "Ogni": 10}, {"Fino A": 200, "Matura": 20}]})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        ASSERT_NO_FATAL_FAILURE(Units({"PZ"}));
        // Each entry is the inside of a header without its braces; the loop adds the base unit in
        // front and closes both objects. BIRRA becomes {"header": {"ERP_Item_BaseUoM": "PZ",
        // "ERP_Item_Item": "BIRRA", "ERP_Item_BasePrice": 2}}.
        for (const char* item : {
                 R"("ERP_Item_Item": "FRIGO", "ERP_Item_BasePrice": 50,
                    "QV_AdvItems_IsAdvertising": true, "QV_AdvItems_Category": "FR")",
                 R"("ERP_Item_Item": "GADGET", "ERP_Item_BasePrice": 4,
                    "QV_AdvItems_IsAdvertising": true, "QV_AdvItems_IsDiminishCredit": true)",
                 R"("ERP_Item_Item": "BIRRA", "ERP_Item_BasePrice": 2)"}) {
            run = Doc("ERP.Items.Documents.Items",
                      std::string(R"({"header": {"ERP_Item_BaseUoM": "PZ", )") + item + "}}");
            ASSERT_EQ(run.exitCode, 0) << run.output;
        }
    }
};

}  // namespace pactbatchtests
