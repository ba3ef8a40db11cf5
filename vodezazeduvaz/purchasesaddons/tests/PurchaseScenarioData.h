#pragma once
// The master data the purchase scenarios start from, entered through "calicore doc".
#include <gtest/gtest.h>

// The supplier S1, its container CRATE and the item BEER bought in cases CT of 12 bottles,
// each case in a CRATE; the purchase parameters move the empties by the line's unit. All
// through the master data's own documents.
// `doc` enters one document: doc(namespace, json) gives the run.
template <class EnterDoc>
void PurchaseScenarioMasterData(const EnterDoc& doc) {
    const struct {
        const char* ns;
        const char* json;
    } entries[] = {{"ERP.CustomersSuppliers.Documents.Suppliers", R"({
        "header": {"ERP_CustSupp_CustSupp": "S1", "ERP_CustSupp_CompanyName": "Birrificio"}})"},
                   {"ERP.Items.Documents.Items", R"({
        "header": {"ERP_Item_Item": "CRATE", "ERP_Item_Description": "Cassa",
                   "ERP_Item_HasSuppliers": true}})"},
                   {"ERP.Items.Documents.Items", R"({
        "header": {"ERP_Item_Item": "BEER", "ERP_Item_Description": "Birra",
                   "ERP_Item_BaseUoM": "BT", "ERP_Item_HasSuppliers": true},
        "grid": "ComparableUoM",
        "lines": [{"ComparableUoM": "CT", "BaseUoMQty": 12}]})"},
                   {"ERP.Items.Documents.ItemsSuppliers", R"({
        "header": {"ERP_ItemSuppliers_Item": "CRATE", "ERP_ItemSuppliers_Supplier": "S1",
                   "QV_PurchaseEmpty_IsEmpty": true, "QV_PurchaseEmpty_DepositValue": 2.5,
                   "QV_PurchaseEmpty_IsDeposit": true}})"},
                   {"ERP.Items.Documents.ItemsSuppliers", R"({
        "header": {"ERP_ItemSuppliers_Item": "BEER", "ERP_ItemSuppliers_Supplier": "S1"},
        "grid": "42346", "lines": [{"UoM": "CT", "Vuoto": "CRATE"}]})"},
                   {"Calicore.VodezAzeduvaz.Documents.VodezAzeduvazDefault", R"({
        "header": {"QV_PurchaseDefault_BaseUoMMoviment": true}})"}};
    for (const auto& entry : entries) {
        const auto run = doc(entry.ns, entry.json);
        ASSERT_EQ(run.exitCode, 0) << entry.ns << run.output;
    }
}
