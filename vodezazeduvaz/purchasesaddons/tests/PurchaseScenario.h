#pragma once
// A fresh company driven through the calicore program for the purchase documents: the
// supplier S1, its container CRATE, the item BEER bought in cases CT of 12 bottles, each case
// in a CRATE, and the deposit item CAUZ, all entered through the master data's documents.
#include <fstream>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "testing/CalicoreScenario.h"

class PurchaseScenario : public CalicoreScenario {
protected:
    PurchaseScenario() : CalicoreScenario("purchase-scenario-") {}

    using Rows = std::vector<std::vector<DbValue>>;
    static constexpr const char* kBillOfLading = "ERP.Purchases.Documents.BillOfLading";
    static constexpr const char* kInvoice = "ERP.Purchases.Documents.Invoice";
    static constexpr const char* kCreditNote = "ERP.Purchases.Documents.CreditNote";
    static constexpr const char* kParameters =
        "Calicore.VodezAzeduvaz.Documents.VodezAzeduvazDefault";

    // `crateDeposit` is a CRATE's deposit value; `parameters` the purchase parameters' fields
    // (JSON members) besides the empties moving by the line's unit. Entered once per build on a
    // fresh company and copied by the cases after.
    void MasterData(const std::string& crateDeposit = "2.5",
                    const std::string& parameters = "") const {
        Prepared("PurchaseScenario::MasterData\n" + crateDeposit + "\n" + parameters,
                 [&] { EnterMasterData(crateDeposit, parameters); });
    }
    void EnterMasterData(const std::string& crateDeposit, const std::string& parameters) const {
        ASSERT_NO_FATAL_FAILURE(Units({"NR", "BT", "CT"}));
        const std::string crate = R"({
            "header": {"ERP_ItemSuppliers_Item": "CRATE", "ERP_ItemSuppliers_Supplier": "S1",
                       "QV_PurchaseEmpty_IsEmpty": true, "QV_PurchaseEmpty_DepositValue": )" +
                                  crateDeposit + R"(, "QV_PurchaseEmpty_IsDeposit": true}})";
        const std::string defaults =
            R"({"header": {"QV_PurchaseDefault_BaseUoMMoviment": true)" + parameters + "}}";
        const std::vector<std::pair<std::string, std::string>> entries{
            {"ERP.CustomersSuppliers.Documents.Suppliers", R"({
            "header": {"ERP_CustSupp_CustSupp": "S1", "ERP_CustSupp_CompanyName": "Birrificio"}})"},
            {"ERP.Inventory.Documents.Storages", R"({
            "header": {"ERP_Storages_Storage": "VUOTI", "ERP_Storages_Description": "Vuoti"}})"},
            {"ERP.Items.Documents.Items", R"({
            "header": {"ERP_Item_Item": "CRATE", "ERP_Item_Description": "Cassa",
                       "ERP_Item_HasSuppliers": true}})"},
            {"ERP.Items.Documents.Items", R"({
            "header": {"ERP_Item_Item": "CAUZ", "ERP_Item_Description": "Cauzioni",
                       "ERP_Item_BaseUoM": "NR"}})"},
            {"ERP.Items.Documents.Items", R"({
            "header": {"ERP_Item_Item": "BEER", "ERP_Item_Description": "Birra",
                       "ERP_Item_BaseUoM": "BT", "ERP_Item_HasSuppliers": true},
            "grid": "ComparableUoM",
            "lines": [{"ComparableUoM": "CT", "BaseUoMQty": 12}]})"},
            {"ERP.Items.Documents.ItemsSuppliers", crate},
            {"ERP.Items.Documents.ItemsSuppliers", R"({
            "header": {"ERP_ItemSuppliers_Item": "BEER", "ERP_ItemSuppliers_Supplier": "S1"},
            "grid": "42346", "lines": [{"UoM": "CT", "Vuoto": "CRATE"}]})"},
            {kParameters, defaults}};
        for (const auto& [ns, json] : entries) {
            const ProgramRun run = Doc(ns, json);
            ASSERT_EQ(run.exitCode, 0) << ns << run.output;
        }
    }
    // The module parameters entered new record the one-off rebuild of the empties.
    void Rebuilt() const {
        Prepared("PurchaseScenario::Rebuilt", [this] { EnterRebuilt(); });
    }
    void EnterRebuilt() const {
        const ProgramRun run = Doc("Calicore.QVServer.Documents.CalicoreDefault", "{}");
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    // The stored document whose id is `id` changed by `json`.
    ProgramRun Edit(const std::string& ns, long id, const std::string& json) const {
        const std::filesystem::path file = folder / "edit.json";
        std::ofstream(file) << json;
        return Calicore("doc " + ns + " --db " + Db() + " --key PurchaseDocId=" +
                        std::to_string(id) + " --json '" + file.string() + "'");
    }
    // The inventory entries of the containers: the entry of a document's goods, under the
    // document's own reason ACQ, left out.
    long long ContainerEntries() const {
        return std::get<long long>(
            Query("SELECT COUNT(*) FROM ERP_InventoryEntries WHERE Reason <> 'ACQ'")[0][0]);
    }
    // The inventory reasons `codes`, each with its code alone.
    void Reasons(std::initializer_list<const char*> codes) const {
        std::string named = "PurchaseScenario::Reasons";
        for (const char* code : codes) named += std::string(" ") + code;
        Prepared(named, [&] { EnterReasons(codes); });
    }
    void EnterReasons(std::initializer_list<const char*> codes) const {
        for (const char* code : codes) {
            const ProgramRun run =
                Doc("ERP.Inventory.Documents.InventoryReasons",
                    std::string(R"({"header": {"ERP_InventoryReasons_Reason": ")") + code + "\"}}");
            ASSERT_EQ(run.exitCode, 0) << run.output;
        }
    }
};
