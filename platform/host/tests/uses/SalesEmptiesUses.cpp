// Records the sales empties name: the reasons, storage and items of the sales empties
// parameters, the reasons and storage of a note's empties grid and the customer and container
// of its rows, a customer's own conditions for a container, the crates a customer's branch
// holds and the crates a customer holds of a container.
#include <string>
#include <vector>

#include "DeclaredUse.h"

namespace declared_uses {

// The cases' helpers have names of their own: the files of the test are built as one.
namespace sales_empties {

// The demo's parameters: the reasons, storage and items a case named are named no more.
constexpr const char* kDemoParameters = R"(
    "QV_SaleDefault_DeliveryReason": "CONSV", "QV_SaleDefault_ReturnReason": "RESV",
    "QV_SaleDefault_OneWayReason": null, "QV_SaleDefault_InventoryReason": null,
    "QV_SaleDefault_ReturnOnSaleReason": "RESC", "QV_SaleDefault_EmptyStorage": "VUOTI",
    "QV_SaleDefault_DepositItem": null, "QV_SaleDefault_ReturnEmpty": "RESOVUOTI")";

Step Storage(const std::string& code) {
    return {{"doc", kStoragesNs}, R"({"header": {"ERP_Storages_Storage": ")" + code + "\"}}"};
}

Step Customer(const std::string& code) {
    return {{"doc", kCustomersNs}, R"({"header": {"ERP_CustSupp_CustSupp": ")" + code + "\"}}"};
}

Step Parameters(const std::string& header) {
    return {{"doc", kSalesParametersNs, "--key", "Default_Id=1"},
            R"({"header": {)" + header + "}}"};
}

// The deletion of the reason `code`, refused with `reason`, that `declaration` names.
Refusal ReasonRefused(const std::string& code, const std::string& reason,
                      const std::string& declaration) {
    return {Deletion(kReasonsNs, "Reason=" + code), reason, {"inventory reason: " + declaration}};
}

std::string InParameters(const std::string& subject) {
    return subject + " is in use and cannot be deleted: 1 sales empties parameter names it";
}

UseCase SalesEmptiesParameters() {
    return {
        "ReasonsStorageAndItemsOfTheSalesEmptiesParameters",
        {Reason("RD"),
         Reason("RR"),
         Reason("RO"),
         Reason("RI"),
         Reason("RS"),
         Storage("VU2"),
         {{"doc", kItemsNs}, R"({"header": {"ERP_Item_Item": "DEP", "ERP_Item_BaseUoM": "NR"}})"},
         // The returns item is a service, as the parameters' lookup wants it.
         {{"doc", kItemsNs},
          R"({"header": {"ERP_Item_Item": "RESO2", "ERP_Item_BaseUoM": "NR",
              "ERP_Item_IsGood": false}})"},
         Parameters(R"("QV_SaleDefault_DeliveryReason": "RD", "QV_SaleDefault_ReturnReason": "RR",
                 "QV_SaleDefault_OneWayReason": "RO", "QV_SaleDefault_InventoryReason": "RI",
                 "QV_SaleDefault_ReturnOnSaleReason": "RS", "QV_SaleDefault_EmptyStorage": "VU2",
                 "QV_SaleDefault_DepositItem": "DEP", "QV_SaleDefault_ReturnEmpty": "RESO2")")},
        {ReasonRefused("RD", InParameters("inventory reason RD"), "QV_SaleDefault.DeliveryReason"),
         ReasonRefused("RR", InParameters("inventory reason RR"), "QV_SaleDefault.ReturnReason"),
         ReasonRefused("RO", InParameters("inventory reason RO"), "QV_SaleDefault.OneWayReason"),
         ReasonRefused("RI", InParameters("inventory reason RI"), "QV_SaleDefault.InventoryReason"),
         ReasonRefused("RS", InParameters("inventory reason RS"),
                       "QV_SaleDefault.ReturnOnSaleReason"),
         {Deletion(kStoragesNs, "Storage=VU2"),
          InParameters("storage VU2"),
          {"storage: QV_SaleDefault.EmptyStorage"}},
         {Deletion(kItemsNs, "Item=DEP"),
          InParameters("item DEP"),
          {"item: QV_SaleDefault.DepositItem"}},
         {Deletion(kItemsNs, "Item=RESO2"),
          InParameters("item RESO2"),
          {"item: QV_SaleDefault.ReturnEmpty"}}},
        {Parameters(kDemoParameters)}};
}

// A note of the customer CLI9 with crates of its own, delivered, given back and one-way, posted
// with reasons and at a yard that the parameters name no more once it is stored.
UseCase EmptiesGridOfANote() {
    return {
        "ReasonsStorageCustomerAndContainerOfANotesEmptiesGrid",
        {Reason("RD"),
         Reason("RR"),
         Reason("RO"),
         Storage("VU2"),
         Customer("CLI9"),
         {{"doc", kItemsNs}, Container("CR9", false)},
         {{"doc", kItemsNs},
          R"({"header": {"ERP_Item_Item": "CR9W", "ERP_Item_BaseUoM": "NR",
                  "QV_SaleEmpty_IsEmpty": true, "QV_SaleEmpty_IsOneWay": true}})"},
         Parameters(R"("QV_SaleDefault_DeliveryReason": "RD", "QV_SaleDefault_ReturnReason": "RR",
                 "QV_SaleDefault_OneWayReason": "RO", "QV_SaleDefault_EmptyStorage": "VU2",
                 "QV_SaleDefault_ContextOneWay": true)"),
         {{"doc", kNotesNs},
          R"({"header": {"ERP_SaleDoc_CustSupp": "CLI9", "ERP_SaleDoc_InventoryReason": "VEN"},
                  "lines": [{"Item": "BIRRA66", "Packs": 1}],
                  "commands": [{"grid": "Vuoti", "lines": [
                      {"Vuoto": "CR9", "ManualDeliveredQty": 2, "ManualReturnedQty": 1},
                      {"Vuoto": "CR9W", "ManualDeliveredQty": 3}]}]})"},
         Parameters(kDemoParameters)},
        {ReasonRefused("RD", "1 empties grid names it", "QV_SaleEmptyMov.DeliveryReason"),
         ReasonRefused("RR", "1 empties grid names it", "QV_SaleEmptyMov.ReturnReason"),
         ReasonRefused("RO", "1 empties grid names it", "QV_SaleEmptyMov.OneWayReason"),
         {Deletion(kStoragesNs, "Storage=VU2"),
          "1 empties grid names it",
          {"storage: QV_SaleEmptyMov.StoragePhase1"}},
         {FlagOff("CR9", "QV_SaleEmpty_IsEmpty"),
          "container CR9 is in use and cannot be deleted: 1 empties grid row names it",
          {"container: QV_SaleEmptyMovDetail.Empty"}},
         {Deletion(kItemsNs, "Item=CR9"),
          "1 empties grid row names it",
          {"item: QV_SaleEmptyMovDetail.Empty"}},
         {Deletion(kCustomersNs, "CustSupp=CLI9"),
          "3 empties grid rows name it",
          {"customer: QV_SaleEmptyMovDetail.Customer"}}},
        {Deletion(kNotesNs, "SaleDocId=1")}};
}

// A customer's own values for a container, typed on the container's customer data.
UseCase ConditionsOfAContainerForACustomer() {
    return {"CustomerOfAContainersCustomerConditions",
            {Customer("CLI8"),
             {{"doc", kItemsNs}, Container("CR8", false)},
             {{"doc", kItemCustomersNs},
              R"({"header": {"ERP_ItemCustomers_Item": "CR8", "ERP_ItemCustomers_Customer": "CLI8",
                  "QV_EmptyCustomer_IsActiveInfo": true, "QV_EmptyCustomer_DepositValue": 2}})"}},
            {{Deletion(kCustomersNs, "CustSupp=CLI8"),
              "1 container's customer condition names it",
              {"customer: QV_EmptyCustomer.Customer"}}},
            {Deletion(kItemCustomersNs, "Item=CR8&Customer=CLI8")}};
}

// With the empties kept per branch, the crates a customer holds at a branch's storage are that
// branch's: the branch leaves neither the customer's grid nor with the customer while they are
// there, and goes once they are back to none (the entry that brought them deleted). Only the
// balance names the branch: the entry names its storage and the customer as its specificator.
UseCase CrateBalanceOfACustomersBranch() {
    const std::string branchRefused =
        "customer branch CLI8 S1 is in use and cannot be deleted: 1 crate balance names it";
    return {"CrateBalanceOfACustomersBranch",
            {Storage("MAG8"),
             Customer("CLI8"),
             {{"doc", kSalesParametersNs, "--key", "Default_Id=1"},
              R"({"header": {"QV_SaleDefault_IsBranchStorage": true}})"},
             {{"doc", kCustomersNs, "--key", "CustSupp=CLI8"},
              R"({"grid": "CustSuppBranches", "lines": [{"Branch": "S1", "Storage": "MAG8"}]})"},
             {{"doc", kReasonsNs},
              R"({"header": {"ERP_InventoryReasons_Reason": "CAR8",
                  "ERP_InventoryReasons_Phase1ReceivedAction": "Increase"}})"},
             {{"doc", kEntriesNs},
              R"({"header": {"ERP_InventoryEntries_Reason": "CAR8",
                  "ERP_InventoryEntries_Storage": "MAG8", "ERP_InventoryEntries_StoragePhase1": "MAG8",
                  "ERP_InventoryEntries_SpecificatorTypePhase1": 6750208,
                  "ERP_InventoryEntries_SpecificatorPhase1": "CLI8"},
                  "lines": [{"Item": "CASSA12", "Qty": 5}]})"}},
            {{{{"doc", kCustomersNs, "--key", "CustSupp=CLI8"},
               R"({"grid": "CustSuppBranches", "lines": [{"row": 1, "delete": true}]})"},
              branchRefused,
              {"customer branch: ERP_ItemsStorageQty.Specificator,ERP_CustSuppBranches.Branch"}},
             {Deletion(kCustomersNs, "CustSupp=CLI8"), branchRefused, {}}},
            {Deletion(kEntriesNs, "EntryId=1")}};
}

// Crates a customer still has, entered as its opening balance at the empties yard: the
// container stays one while they are there, and may be unticked once they are back to none (a
// balance row at zero is history, which no longer holds it).
UseCase CratesACustomerStillHas() {
    return {"CratesACustomerStillHas",
            {Customer("CLI7"),
             {{"doc", kItemsNs}, Container("CR7", false)},
             {{"doc", kReasonsNs},
              R"({"header": {"ERP_InventoryReasons_Reason": "CAR7",
                  "ERP_InventoryReasons_Phase1ReceivedAction": "Increase"}})"},
             {{"doc", kEntriesNs},
              R"({"header": {"ERP_InventoryEntries_Reason": "CAR7",
                  "ERP_InventoryEntries_Storage": "VUOTI", "ERP_InventoryEntries_StoragePhase1": "VUOTI",
                  "ERP_InventoryEntries_SpecificatorTypePhase1": 6750208,
                  "ERP_InventoryEntries_SpecificatorPhase1": "CLI7"},
                  "lines": [{"Item": "CR7", "Qty": 2}]})"}},
            {{FlagOff("CR7", "QV_SaleEmpty_IsEmpty"),
              InUse("container CR7", "1 customer's crate balance names it"),
              {"container: ERP_ItemsStorageQty.Item"}}},
            {Deletion(kEntriesNs, "EntryId=1")}};
}

}  // namespace sales_empties

std::vector<UseCase> SalesEmptiesUses() {
    using namespace sales_empties;
    return {SalesEmptiesParameters(), EmptiesGridOfANote(), ConditionsOfAContainerForACustomer(),
            CrateBalanceOfACustomersBranch(), CratesACustomerStillHas()};
}

}  // namespace declared_uses
