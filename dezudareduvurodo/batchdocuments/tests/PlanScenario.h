#pragma once
// A company of its own for the plan batches, driven through the calicore program: suppliers,
// items and the items' suppliers entered through their documents, plan lines changed on the
// plan tabs, and a run of a batch procedure by its JSON.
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
    // A document entered on `date`, or with `key` (COLUMN=VALUE, "&" between two) the stored
    // record changed.
    CalicoreRun DocOn(const std::string& ns, const std::string& json, const std::string& date,
                      const std::string& key = "") const {
        const std::filesystem::path file = folder / "doc.json";
        std::ofstream(file) << json;
        return Calicore("doc " + ns + " --db " + Db() + " --date " + date + " --json '" +
                        file.string() + "'" + (key.empty() ? "" : " --key '" + key + "'"));
    }
    // Lines of the plan tab `grid` ("ItemSuppDiscounts", "ItemSuppCommDiscounts") of the item
    // bought from `supplier` typed on `date`, whose year is the plan's: `{"row": 2, ...}` changes
    // a line, a line without row is added.
    void ItemSupplierPlan(const std::string& item, const std::string& supplier,
                          const std::string& date, const std::string& grid,
                          const std::string& lines) const {
        const CalicoreRun run = DocOn("ERP.Items.Documents.ItemsSuppliers",
                                      R"({"grid": ")" + grid + R"(", "lines": [)" + lines + "]}",
                                      date, "Item=" + item + "&Supplier=" + supplier);
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    // The supplier's own commercial lines added on its plan tab on `date`.
    void SupplierPlan(const std::string& supplier, const std::string& date,
                      const std::string& lines) const {
        const CalicoreRun run = DocOn("ERP.CustomersSuppliers.Documents.Suppliers",
                                      R"({"grid": "SuppCommDiscounts", "lines": [)" + lines + "]}",
                                      date, "CustSupp=" + supplier);
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    // Runs SQL on the company as the host's own tools would (a fault to inject, a row that no
    // document of this host writes).
    void Sql(const std::string& script) const {
        SqlConnection company;
        company.Open(Db(), false);
        company.ExecuteScript(script);
    }
    // A write of `table` that fails with "disk full" where `when` holds.
    void FailInsertsInto(const std::string& table, const std::string& when) const {
        Sql("CREATE TRIGGER fail_" + table + " BEFORE INSERT ON " + table + " WHEN " + when +
            " BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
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
        if (supplier.empty()) return;
        const CalicoreRun bought =
            Doc("ERP.Items.Documents.ItemsSuppliers",
                R"({"header": {"ERP_ItemSuppliers_Item": ")" + code +
                    R"(", "ERP_ItemSuppliers_Supplier": ")" + supplier + R"("}})");
        ASSERT_EQ(bought.exitCode, 0) << bought.output;
    }
};
