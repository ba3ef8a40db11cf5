// Records named by the host's sales road: customers and items by quotations, orders, notes,
// their inventory entries and the items' customer rows; orders by the notes that fulfil them
// and those notes' entries; orders and quotations by the orders that load them; notes by the
// invoices that collect them; reasons and storages by the documents and entries that post
// with them, by the reasons themselves and by customers' branches; categories by the items and
// customers they group.
#include <string>
#include <vector>

#include "DeclaredUse.h"

namespace declared_uses {

namespace sales_document_uses {

constexpr const char* kQuotationsNs = "ERP.Sales.Documents.CustQuota";
constexpr const char* kFulfilmentNs = "ERP.Sales.BatchDocuments.SaleOrdersFulfilment";
constexpr const char* kCustomerCtgNs = "ERP.CustomersSuppliers.Documents.CustomerCategories";

// A customer of its own, and a wine sold by the bottle that goes in no container, so that
// nothing but the sales road names them.
const Step kCustomer = {{"doc", kCustomersNs}, R"({"header": {"ERP_CustSupp_CustSupp": "CLI9"}})"};
const Step kWine = {
    {"doc", kItemsNs},
    R"({"header": {"ERP_Item_Item": "VINO9", "ERP_Item_BaseUoM": "BT", "ERP_Item_BasePrice": 3}})"};

Step Storage(const std::string& code) {
    return NewRecord(kStoragesNs, R"("ERP_Storages_Storage": ")" + code + "\"");
}

// A delivery note of CLI9 for 6 VINO9, with the header fields given ("" for none).
Step Note(const std::string& header) {
    return {{"doc", kNotesNs},
            R"({"header": {"ERP_SaleDoc_CustSupp": "CLI9")" +
                (header.empty() ? "" : ", " + header) +
                R"(}, "lines": [{"Item": "VINO9", "Qty": 6}]})"};
}

UseCase CustomerAndItemOnTheSalesRoad() {
    return {
        "CustomerAndItemOnTheSalesRoad",
        {kCustomer,
         kWine,
         {{"doc", kQuotationsNs},
          R"({"header": {"ERP_CustQuotas_CustSupp": "CLI9"},
                  "lines": [{"Item": "VINO9", "Qty": 6}]})"},
         {{"doc", kSaleOrdersNs},
          R"({"header": {"ERP_SalesOrder_CustSupp": "CLI9"},
                  "lines": [{"Item": "VINO9", "Qty": 6}]})"},
         {{"doc", kItemCustomersNs},
          R"({"header": {"ERP_ItemCustomers_Item": "VINO9", "ERP_ItemCustomers_Customer": "CLI9",
                  "ERP_ItemCustomers_Price": 2.5}})"},
         // Posted under the demo's sale reason: its entry names the customer and the item.
         Note(R"("ERP_SaleDoc_InventoryReason": "VEN")")},
        {{Deletion(kCustomersNs, "CustSupp=CLI9"),
          InUse("customer CLI9", ""),
          {"customer: ERP_CustQuotas.CustSupp", "customer: ERP_InventoryEntries.CustSupp",
           "customer: ERP_ItemCustomers.Customer", "customer: ERP_SaleDoc.CustSupp",
           "customer: ERP_SalesOrder.CustSupp", "customer: ERP_SaleDocDetail.Customer"}},
         {Deletion(kItemsNs, "Item=VINO9"),
          InUse("item VINO9", ""),
          {"item: ERP_CustQuotasDetail.Item", "item: ERP_InventoryEntriesDetail.Item",
           "item: ERP_ItemCustomers.Item", "item: ERP_SaleDocDetail.Item",
           "item: ERP_SaleOrdDetails.Item"}}},
        {Deletion(kNotesNs, "DocNo=1"), Deletion(kSaleOrdersNs, "OrderNo=1"),
         Deletion(kQuotationsNs, "QuotationNo=1"),
         Deletion(kItemCustomersNs, "Item=VINO9&Customer=CLI9")}};
}

// The fulfilment batch makes the note; the note's goods posting names the order line too.
UseCase SaleOrderFulfilledByANote() {
    return {"SaleOrderFulfilledByANote",
            {kCustomer,
             kWine,
             {{"doc", kSaleOrdersNs},
              R"({"header": {"ERP_SalesOrder_CustSupp": "CLI9"},
                  "lines": [{"Item": "VINO9", "Qty": 6}]})"},
             {{"run", kFulfilmentNs},
              R"({"header": {"Customer": "CLI9", "InventoryReason": "VEN"},
                  "lines": [{"row": 1, "Selected": true}]})"}},
            {{Deletion(kSaleOrdersNs, "OrderNo=1"),
              InUse("sale order 1",
                    "1 inventory entry line names it; 1 sales document line "
                    "names it"),
              {"sale order: ERP_InventoryEntriesDetail.SaleOrdId",
               "sale order: ERP_SaleDocDetail.SaleOrdId"}}},
            {Deletion(kNotesNs, "DocNo=1")}};
}

// Order 2 takes its lines from quotation 1 and from order 1: the quotation's line names the
// quotation in both its source columns, and keeps no sale order of the same id.
UseCase QuotationAndOrderLoadedIntoAnOrder() {
    return {"QuotationAndOrderLoadedIntoAnOrder",
            {kCustomer,
             kWine,
             {{"doc", kQuotationsNs},
              R"({"header": {"ERP_CustQuotas_CustSupp": "CLI9"},
                  "lines": [{"Item": "VINO9", "Qty": 6}]})"},
             {{"doc", kSaleOrdersNs},
              R"({"header": {"ERP_SalesOrder_CustSupp": "CLI9"},
                  "lines": [{"Item": "VINO9", "Qty": 12}]})"},
             {{"doc", kSaleOrdersNs},
              R"({"header": {"ERP_SalesOrder_CustSupp": "CLI9"},
                  "load": [{"finder": "ERP.Sales.LoadingForms.CustQuotaLoading",
                            "documents": ["1"]},
                           {"finder": "ERP.Sales.LoadingForms.SaleOrderLoading",
                            "documents": ["1"]}]})"}},
            {{Deletion(kQuotationsNs, "QuotationNo=1"),
              InUse("quotation 1", "1 sale order line names it"),
              {"quotation: ERP_SaleOrdDetails.CustQuotaId"}},
             {Deletion(kSaleOrdersNs, "OrderNo=1"),
              InUse("sale order 1", "1 line of other sale orders names it"),
              {"sale order: ERP_SaleOrdDetails.ReferenceDocId"}}},
            {Deletion(kSaleOrdersNs, "OrderNo=2")}};
}

// Notes 1 and 2, the second collected by invoice 1: note 2 alone holds its number.
UseCase DeliveryNoteCollectedByAnInvoice() {
    return {"DeliveryNoteCollectedByAnInvoice",
            {kCustomer,
             kWine,
             Note(""),
             Note(""),
             {{"doc", kInvoicesNs},
              R"({"header": {"ERP_SaleDoc_CustSupp": "CLI9"},
                  "load": {"finder": "ERP.Sales.LoadingForms.DNLoading", "documents": ["2"]}})"}},
            {{Deletion(kNotesNs, "DocNo=2"),
              InUse("sales document 2", "1 line of other sales documents names it"),
              {"sales document: ERP_SaleDocDetail.ReferenceDocId"}}},
            {Deletion(kInvoicesNs, "DocNo=1")}};
}

// A note of a sale reason and a return reason of their own, from a storage of its own; the
// reasons name no storage, so the posted entries take the note's.
UseCase ReasonsAndStorageOfADeliveryNote() {
    return {"ReasonsAndStorageOfADeliveryNote",
            {kCustomer, kWine, Storage("MAG9"), Reason("VEN9"), Reason("RES9"),
             Note(R"("ERP_SaleDoc_InventoryReason": "VEN9",
                     "ERP_SaleDoc_ReturnInventoryReason": "RES9", "ERP_SaleDoc_Storage": "MAG9")")},
            {{Deletion(kReasonsNs, "Reason=VEN9"),
              InUse("inventory reason VEN9", ""),
              {"inventory reason: ERP_SaleDoc.InventoryReason",
               "inventory reason: ERP_InventoryEntries.Reason"}},
             {Deletion(kReasonsNs, "Reason=RES9"),
              InUse("inventory reason RES9", ""),
              {"inventory reason: ERP_SaleDoc.ReturnInventoryReason"}},
             {Deletion(kStoragesNs, "Storage=MAG9"),
              InUse("storage MAG9", ""),
              {"storage: ERP_SaleDoc.Storage"}}},
            {Deletion(kNotesNs, "DocNo=1")}};
}

// Each column of a reason and of an entry entered by hand names a storage of its own.
UseCase StoragesOfAReasonAndOfAnEntry() {
    const std::vector<std::string> storages = {"MA", "MB", "MC", "MD", "ME", "MF"};
    const std::vector<std::string> columns = {"Storage", "StoragePhase1", "StoragePhase2"};
    UseCase use{"StoragesOfAReasonAndOfAnEntry", {}, {}, {}};
    for (const std::string& code : storages) use.make.push_back(Storage(code));
    use.make.push_back(
        {{"doc", kReasonsNs},
         R"({"header": {"ERP_InventoryReasons_Reason": "MOVX", "ERP_InventoryReasons_Storage": "MA",
             "ERP_InventoryReasons_StoragePhase1": "MB",
             "ERP_InventoryReasons_StoragePhase2": "MC"}})"});
    use.make.push_back(
        {{"doc", kEntriesNs},
         R"({"header": {"ERP_InventoryEntries_Reason": "MOVX", "ERP_InventoryEntries_Storage": "MD",
             "ERP_InventoryEntries_StoragePhase1": "ME",
             "ERP_InventoryEntries_StoragePhase2": "MF"},
             "lines": [{"Item": "BIRRA66", "Qty": 1}]})"});
    for (size_t i = 0; i < storages.size(); ++i) {
        const bool reason = i < columns.size();
        use.refusals.push_back(
            {Deletion(kStoragesNs, "Storage=" + storages[i]),
             InUse("storage " + storages[i],
                   (reason ? "1 inventory reason names it" : "1 inventory entry names it")),
             {"storage: " +
              std::string(reason ? "ERP_InventoryReasons." : "ERP_InventoryEntries.") +
              columns[i % columns.size()]}});
    }
    use.release = {Deletion(kEntriesNs, "EntryId=1"), Deletion(kReasonsNs, "Reason=MOVX")};
    return use;
}

// One entry names the storage in two columns, another in a third: each entry counts once.
UseCase StorageOfTwoEntriesInThreeColumns() {
    const std::string entry = R"({"header": {"ERP_InventoryEntries_Reason": "MOVX", )";
    const std::string line = R"(}, "lines": [{"Item": "BIRRA66", "Qty": 1}]})";
    return {"StorageOfTwoEntriesInThreeColumns",
            {Storage("MD"),
             Reason("MOVX"),
             {{"doc", kEntriesNs},
              entry +
                  R"("ERP_InventoryEntries_Storage": "MD",
                     "ERP_InventoryEntries_StoragePhase1": "MD")" +
                  line},
             {{"doc", kEntriesNs},
              entry +
                  R"("ERP_InventoryEntries_Storage": "SEDE",
                     "ERP_InventoryEntries_StoragePhase2": "MD")" +
                  line}},
            {{Deletion(kStoragesNs, "Storage=MD"),
              InUse("storage MD", "2 inventory entries name it"),
              {}}},
            {Deletion(kEntriesNs, "EntryId=1"), Deletion(kEntriesNs, "EntryId=2")}};
}

// With the empties kept per branch, a branch names the storage its empties go to.
UseCase StorageOfACustomersBranch() {
    return {"StorageOfACustomersBranch",
            {Storage("MAG8"),
             {{"doc", kSalesParametersNs, "--key", "Default_Id=1"},
              R"({"header": {"QV_SaleDefault_IsBranchStorage": true}})"},
             {{"doc", kCustomersNs},
              R"({"header": {"ERP_CustSupp_CustSupp": "CLI8"},
                  "lines": [{"Branch": "S1", "Storage": "MAG8"}]})"}},
            {{Deletion(kStoragesNs, "Storage=MAG8"),
              InUse("storage MAG8", "1 customer branch names it"),
              {"storage: ERP_CustSuppBranches.BranchStorage"}}},
            {Deletion(kCustomersNs, "CustSupp=CLI8")}};
}

// A return to a supplier is a sales document whose lines carry the supplier's code: it keeps
// the supplier, never a customer of the same code, who goes while the return stands.
UseCase SupplierOfAReturnAndACustomerOfTheSameCode() {
    const std::string party = R"({"header": {"ERP_CustSupp_CustSupp": "DUE9"}})";
    return {"SupplierOfAReturnAndACustomerOfTheSameCode",
            {{{"doc", kCustomersNs}, party},
             {{"doc", kSuppliersNs}, party},
             {{"doc", kReturnsToSupplierNs},
              R"({"header": {"ERP_SaleDoc_CustSupp": "DUE9"},
                  "lines": [{"Item": "BIRRA66", "Qty": 6}]})"},
             Deletion(kCustomersNs, "CustSupp=DUE9")},
            {{Deletion(kSuppliersNs, "CustSupp=DUE9"),
              InUse("supplier DUE9", "1 sales document names it"),
              {}}},
            {Deletion(kReturnsToSupplierNs, "DocNo=1")}};
}

UseCase CategoriesOfAnItemAndACustomer() {
    return {
        "CategoriesOfAnItemAndACustomer",
        {{{"doc", kCommodityCtgNs}, R"({"header": {"ERP_CommodityCtg_Category": "ROSSI"}})"},
         {{"doc", kCustomerCtgNs}, R"({"header": {"ERP_CustomerCategories_Category": "HORECA"}})"},
         {{"doc", kItemsNs},
          R"({"header": {"ERP_Item_Item": "VINO9", "ERP_Item_BaseUoM": "BT",
                  "ERP_Item_CommodityCtg": "ROSSI"}})"},
         {{"doc", kCustomersNs},
          R"({"header": {"ERP_CustSupp_CustSupp": "CLI9",
                  "ERP_CustSuppCustomerOptions_Category": "HORECA"}})"}},
        {{Deletion(kCommodityCtgNs, "Category=ROSSI"),
          InUse("commodity category ROSSI", "1 item names it"),
          {"commodity category: ERP_Item.CommodityCtg"}},
         {Deletion(kCustomerCtgNs, "Category=HORECA"),
          InUse("customer category HORECA", "1 customer names it"),
          {"customer category: ERP_CustSuppCustomerOptions.Category"}}},
        // Each category taken off again, as the user changes his mind.
        {{{"doc", kItemsNs, "--key", "Item=VINO9"},
          R"({"header": {"ERP_Item_CommodityCtg": null}})"},
         {{"doc", kCustomersNs, "--key", "CustSupp=CLI9"},
          R"({"header": {"ERP_CustSuppCustomerOptions_Category": null}})"}}};
}

}  // namespace sales_document_uses

std::vector<UseCase> SalesDocumentUses() {
    using namespace sales_document_uses;
    return {CustomerAndItemOnTheSalesRoad(),      SaleOrderFulfilledByANote(),
            QuotationAndOrderLoadedIntoAnOrder(), DeliveryNoteCollectedByAnInvoice(),
            ReasonsAndStorageOfADeliveryNote(),   StoragesOfAReasonAndOfAnEntry(),
            StorageOfTwoEntriesInThreeColumns(),  StorageOfACustomersBranch(),
            CategoriesOfAnItemAndACustomer(),     SupplierOfAReturnAndACustomerOfTheSameCode()};
}

}  // namespace declared_uses
