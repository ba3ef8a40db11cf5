#pragma once
// A company of its own for the plan batches, driven through the calicore program: supplier S1
// and items entered through their documents (each bought from suppliers), the item-supplier
// rows the host keeps for them, and a run of a batch procedure by its JSON.
#include <fstream>
#include <string>
#include <vector>

#include "tboledb/SqlConnection.h"
#include "testing/CalicoreScenario.h"

class PlanScenario : public CalicoreScenario {
protected:
    PlanScenario() : CalicoreScenario("tradebatches-scenario-") {}

    using Rows = std::vector<std::vector<DbValue>>;

    static constexpr const char* kWizard =
        "Calicore.DezudAreduvurodo.BatchDocuments.WizardCreaCommPlan";
    static constexpr const char* kCopy = "Calicore.DezudAreduvurodo.BatchDocuments.CopiaPiano";
    static constexpr const char* kLots =
        "Calicore.DezudAreduvurodo.BatchDocuments.InizializzazioneLotti";

    CalicoreRun Run(const std::string& ns, const std::string& json,
                    const std::string& date = "2026-03-10") const {
        const std::filesystem::path file = folder / "run.json";
        std::ofstream(file) << json;
        return Calicore("run " + ns + " --db " + Db() + " --date " + date + " --json '" +
                        file.string() + "'");
    }
    CalicoreRun DocOn(const std::string& ns, const std::string& json,
                      const std::string& date) const {
        const std::filesystem::path file = folder / "doc.json";
        std::ofstream(file) << json;
        return Calicore("doc " + ns + " --db " + Db() + " --date " + date + " --json '" +
                        file.string() + "'");
    }
    void Supplier(const std::string& code) const {
        const CalicoreRun run =
            Doc("ERP.CustomersSuppliers.Documents.Suppliers",
                R"({"header": {"ERP_CustSupp_CustSupp": ")" + code +
                    R"(", "ERP_CustSupp_CompanyName": "Birrificio )" + code + R"("}})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    // An item bought from `supplier` (none: not bought from anyone).
    void Item(const std::string& code, const std::string& supplier,
              const std::string& extra = "") const {
        const CalicoreRun run = Doc("ERP.Items.Documents.Items",
                                    R"({"header": {"ERP_Item_Item": ")" + code +
                                        R"(", "ERP_Item_Description": "Birra )" + code +
                                        R"(", "ERP_Item_HasSuppliers": )" +
                                        (supplier.empty() ? "false" : "true") + extra + "}}");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // The host keeps an item's suppliers in a document of its own, which this host does not
        // have: its rows are the company's master data.
        if (!supplier.empty()) {
            SqlConnection company;
            company.Open(Db(), false);
            company.Execute(
                "INSERT INTO ERP_ItemSuppliers (Item, Supplier, Disabled) VALUES (?, ?, 0)",
                {code, supplier});
        }
    }
};
