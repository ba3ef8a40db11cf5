// Records named by what the loan, plants and agreements modules store: goods lent on a
// delivery note (their movements, contract and scheduled interventions at the branch),
// returned, sold back by the wizard or deleted by the deletion wizard, and goods counted on
// an inventory entry; a branch's plants entered by hand, the loan parameters, a
// salesperson's technician, and the advertising movement of an invoice. Each road's
// deletions take every row they wrote away, so the records go once its documents are gone.
#include <string>
#include <vector>

#include "DeclaredUse.h"

namespace declared_uses {

// Named so that no helper here meets another road's of the same name in the unity build.
namespace loan_uses {

constexpr const char* kReturnsNs = "ERP.Sales.Documents.ReturnsFromCustomer";
constexpr const char* kSalesPeopleNs = "ERP.SalesPeople.Documents.SalesPeople";
constexpr const char* kLoanParametersNs = "Calicore.Rizezudu.Documents.RizezuduDefault";
constexpr const char* kDeletionWizardNs = "ERP.Sales.BatchDocuments.SalesDocDeleting";
constexpr const char* kSaleWizardNs = "Calicore.Rizezudu.BatchDocuments.WizardRizezudu";

// A customer of our own with the branches B1 and B2.
Step CustomerWithBranches(const std::string& code) {
    return {{"doc", kCustomersNs},
            R"({"header": {"ERP_CustSupp_CustSupp": ")" + code +
                R"(", "ERP_CustSupp_CompanyName": "Bar"},
                "lines": [{"Branch": "B1"}, {"Branch": "B2"}]})"};
}

// The branch B1 of `code` taken from its grid, refused while the loan's rows name it.
Refusal BranchB1Refused(const std::string& code, const std::string& uses,
                        const std::vector<std::string>& walks) {
    return {{{"doc", kCustomersNs, "--key", "CustSupp=" + code},
             R"({"grid": "CustSuppBranches", "lines": [{"row": 1, "delete": true}]})"},
            InUse("customer branch " + code + " B1", uses),
            walks};
}

// The loan parameters naming the given reasons and storage.
Step LoanParameters(const std::string& delivery, const std::string& ret,
                    const std::string& inventory, const std::string& sale,
                    const std::string& storage) {
    return {{"doc", kLoanParametersNs, "--key", "Document_Id=KEY"},
            R"({"header": {"QV_FreeLoanDefault_DeliveryReason": ")" + delivery +
                R"(", "QV_FreeLoanDefault_ReturnReason": ")" + ret +
                R"(", "QV_FreeLoanDefault_InventoryReason": ")" + inventory +
                R"(", "QV_FreeLoanDefault_SellReason": ")" + sale +
                R"(", "QV_FreeLoanDefault_FreeLoanStorage": ")" + storage + R"("}})"};
}

// A branch's plants typed in: a plant made of the lent good and the twelve items it
// dispenses, and a closing period of the branch.
UseCase PlantsOfABranchEnteredByHand(const Step& lentGood) {
    UseCase use = {"PlantsOfABranchEnteredByHand",
                   {CustomerWithBranches("CPLANT"), Unit("PZ"), lentGood},
                   {},
                   {}};
    std::string plant = R"({"Articolo": "SPILLATORE", "IdNumber": "SP-2")";
    for (int product = 1; product <= 12; ++product) {
        const std::string item = "BEV" + std::to_string(product);
        use.make.push_back(
            {{"doc", kItemsNs},
             R"({"header": {"ERP_Item_Item": ")" + item + R"(", "ERP_Item_BaseUoM": "BT"}})"});
        plant += ", \"Prodotto" + std::to_string(product) + "\": \"" + item + "\"";
        use.refusals.push_back({Deletion(kItemsNs, "Item=" + item),
                                InUse("item " + item, "1 product of installed plants names it"),
                                {"item: QV_BranchProducts.Product" + std::to_string(product)}});
    }
    use.make.push_back({{"doc", kBranchPlantsNs},
                        R"({"header": {"QV_BranchPlants_Customer": "CPLANT",
                            "QV_BranchPlants_Branch": "B1"},
                            "grid": "ProdottiSede", "lines": [)" +
                            plant + "}]}"});
    use.make.push_back({{"doc", kBranchPlantsNs, "--key", "CustomerBranch=CPLANTB1"},
                        R"({"grid": "SediRizezudu",
                            "lines": [{"DaGiorno": "2026-08-01", "AGiorno": "2026-08-31"}]})"});
    // The branch first: the customer goes once the branch's plants are gone.
    use.refusals.insert(use.refusals.begin(),
                        BranchB1Refused("CPLANT",
                                        "1 branch availability names it; 1 installed plant "
                                        "names it; 1 installed product names it",
                                        {"customer branch: QV_BranchAvailability.Customer,Branch",
                                         "customer branch: QV_BranchProducts.Customer,Branch"}));
    use.refusals.push_back(
        {Deletion(kCustomersNs, "CustSupp=CPLANT"),
         InUse("customer CPLANT",
               "1 branch availability names it; 1 installed plant names it; 1 installed "
               "product names it"),
         {"customer: QV_BranchAvailability.Customer", "customer: QV_BranchPlants.Customer",
          "customer: QV_BranchProducts.Customer"}});
    use.refusals.push_back({FlagOff("SPILLATORE", "QV_FreeLoanItems_IsFreeLoan"),
                            InUse("lent good SPILLATORE", "1 installed product names it"),
                            {"lent good: QV_BranchProducts.Item"}});
    use.refusals.push_back({Deletion(kItemsNs, "Item=SPILLATORE"),
                            InUse("item SPILLATORE", "1 installed product names it"),
                            {"item: QV_BranchProducts.Item"}});
    use.release = {Deletion(kBranchPlantsNs, "CustomerBranch=CPLANTB1")};
    return use;
}

}  // namespace loan_uses

std::vector<UseCase> LoanBranchAndAdvertisingUses() {
    using namespace loan_uses;
    // Counted in PZ, which each case enters before it.
    const Step lentGood = {
        {"doc", kItemsNs},
        R"json({"header": {"ERP_Item_Item": "SPILLATORE", "ERP_Item_BaseUoM": "PZ",
            "QV_FreeLoanItems_IsFreeLoan": true}, "grid": "DocVuoti",
            "lines": [{"Intervento": "SAN", "Tecnico": "T1", "Intervento ogni (gg)": 30}]})json"};
    std::vector<UseCase> cases = {
        // Two goods lent on a note to one branch, moved to another; one comes back on a
        // return, the wizard sells the other and takes it back on an entry of the return
        // reason. Deleting the three documents leaves nothing of the loan at either branch.
        {"GoodsLentOnANoteReturnedAndSold",
         {CustomerWithBranches("CLOAN"),
          Unit("PZ"),
          lentGood,
          {{"doc", kNotesNs},
           R"({"header": {"ERP_SaleDoc_CustSupp": "CLOAN", "ERP_SaleDoc_InventoryReason": "CONSC",
               "ERP_SaleDocShipping_Branch": "B2"},
               "lines": [{"Item": "SPILLATORE", "Qty": 1, "SerialNo": "SP-1"},
                         {"Item": "SPILLATORE", "Qty": 1, "SerialNo": "SP-2"}]})"},
          {{"doc", kNotesNs, "--key", "SaleDocId=1"},
           R"({"header": {"ERP_SaleDocShipping_Branch": "B1"}})"},
          {{"doc", kReturnsNs},
           R"({"header": {"ERP_SaleDoc_CustSupp": "CLOAN",
               "ERP_SaleDoc_ReturnInventoryReason": "RESOC", "ERP_SaleDocShipping_Branch": "B1"},
               "lines": [{"Item": "SPILLATORE", "Qty": 1, "SerialNo": "SP-2"}]})"},
          {{"run", kSaleWizardNs},
           R"({"pages": [{"header": {"Cliente": "CLOAN", "Sede": "B1"}},
               {"grid": "RizezuduList", "lines": [{"row": 1, "Sel": true}]},
               {"header": {"Stampa": false}}]})"}},
         // The branch first: the customer goes once the documents are gone.
         {BranchB1Refused("CLOAN", "",
                          {"customer branch: QV_FreeLoanMoviments.Customer,Branch",
                           "customer branch: QV_BranchInterventions.Customer,Branch",
                           "customer branch: QV_FreeLoanMovBranch.ERP_InventoryEntries.CustSupp,"
                           "MovimenBranch"}),
          {Deletion(kCustomersNs, "CustSupp=CLOAN"),
           "customer CLOAN is in use and cannot be deleted",
           {"customer: QV_FreeLoanMoviments.Customer", "customer: QV_Contracts.Customer",
            "customer: QV_BranchInterventions.Customer", "customer: QV_BranchPlants.Customer"}},
          {FlagOff("SPILLATORE", "QV_FreeLoanItems_IsFreeLoan"),
           "lent good SPILLATORE is in use and cannot be deleted",
           {"lent good: QV_FreeLoanMoviments.Item", "lent good: QV_ContractDetail.Item",
            "lent good: QV_BranchInterventions.Item"}},
          {Deletion(kItemsNs, "Item=SPILLATORE"),
           "item SPILLATORE is in use and cannot be deleted",
           {"item: QV_FreeLoanMoviments.Item", "item: QV_ContractDetail.Item",
            "item: QV_BranchInterventions.Item"}}},
         {Deletion(kNotesNs, "SaleDocId=3"), Deletion(kReturnsNs, "SaleDocId=2"),
          Deletion(kNotesNs, "SaleDocId=1")}},
        // The sales documents' deletion wizard, told to delete the loan movements and
        // contracts of the notes it deletes.
        {"GoodLentOnANoteTheDeletionWizardDeletes",
         {CustomerWithBranches("CWIZ"),
          Unit("PZ"),
          lentGood,
          {{"doc", kNotesNs},
           R"({"header": {"ERP_SaleDoc_CustSupp": "CWIZ", "ERP_SaleDoc_InventoryReason": "CONSC",
               "ERP_SaleDocShipping_Branch": "B2"},
               "lines": [{"Item": "SPILLATORE", "Qty": 1, "SerialNo": "SP-3"}]})"}},
         {{Deletion(kCustomersNs, "CustSupp=CWIZ"),
           "customer CWIZ is in use",
           {"customer: QV_FreeLoanMoviments.Customer", "customer: QV_Contracts.Customer",
            "customer: QV_BranchInterventions.Customer", "customer: QV_BranchPlants.Customer"}}},
         {{{"run", kDeletionWizardNs},
           R"({"pages": [{"header": {"DeliveryNotes": true}},
               {"header": {"DeleteRizezudu": true, "DeleteContratti": true}}]})"}}},
        // Counted at the branch on an inventory entry of the loan parameters' reason.
        {"GoodCountedOnAnEntry",
         {CustomerWithBranches("CCOUNT"),
          Unit("PZ"),
          lentGood,
          {{"doc", kEntriesNs},
           R"({"header": {"ERP_InventoryEntries_Reason": "INVC",
               "ERP_InventoryEntries_CustSupp": "CCOUNT",
               "QV_FreeLoanMovBranch_MovimenBranch": "B1"},
               "lines": [{"Item": "SPILLATORE", "Qty": 2}]})"}},
         {BranchB1Refused("CCOUNT",
                          "1 installed plant names it; 1 loan movement names it; 1 inventory "
                          "entry names it",
                          {"customer branch: QV_FreeLoanMovBranch.ERP_InventoryEntries.CustSupp,"
                           "MovimenBranch",
                           "customer branch: QV_FreeLoanMoviments.Customer,Branch"}),
          {Deletion(kCustomersNs, "CustSupp=CCOUNT"),
           "customer CCOUNT is in use",
           {"customer: QV_FreeLoanMoviments.Customer", "customer: QV_BranchPlants.Customer"}},
          // The good the entry counts at the branch stays lent while its movement stands.
          {FlagOff("SPILLATORE", "QV_FreeLoanItems_IsFreeLoan"),
           "lent good SPILLATORE is in use and cannot be deleted",
           {"lent good: QV_FreeLoanMoviments.Item"}},
          {Deletion(kItemsNs, "Item=SPILLATORE"),
           "item SPILLATORE is in use",
           {"item: QV_FreeLoanMoviments.Item"}}},
         {Deletion(kEntriesNs, "EntryId=1")}},
        // Each reason and the storage of the loan parameters, kept until the parameters name
        // the demo's again.
        {"ReasonsAndStorageOfTheLoanParameters",
         {{{"doc", kReasonsNs}, R"({"header": {"ERP_InventoryReasons_Reason": "LD"}})"},
          {{"doc", kReasonsNs}, R"({"header": {"ERP_InventoryReasons_Reason": "LR"}})"},
          {{"doc", kReasonsNs}, R"({"header": {"ERP_InventoryReasons_Reason": "LI"}})"},
          {{"doc", kReasonsNs}, R"({"header": {"ERP_InventoryReasons_Reason": "LS"}})"},
          {{"doc", kStoragesNs}, R"({"header": {"ERP_Storages_Storage": "LENT"}})"},
          LoanParameters("LD", "LR", "LI", "LS", "LENT")},
         {{Deletion(kReasonsNs, "Reason=LD"),
           InUse("inventory reason LD", "1 loan parameter"),
           {"inventory reason: QV_FreeLoanDefault.DeliveryReason"}},
          {Deletion(kReasonsNs, "Reason=LR"),
           InUse("inventory reason LR", "1 loan parameter"),
           {"inventory reason: QV_FreeLoanDefault.ReturnReason"}},
          {Deletion(kReasonsNs, "Reason=LI"),
           InUse("inventory reason LI", "1 loan parameter"),
           {"inventory reason: QV_FreeLoanDefault.InventoryReason"}},
          {Deletion(kReasonsNs, "Reason=LS"),
           InUse("inventory reason LS", "1 loan parameter"),
           {"inventory reason: QV_FreeLoanDefault.SellReason"}},
          {Deletion(kStoragesNs, "Storage=LENT"),
           InUse("storage LENT", "1 loan parameter"),
           {"storage: QV_FreeLoanDefault.FreeLoanStorage"}}},
         {LoanParameters("CONSC", "RESOC", "INVC", "VENDC", "COMODATO")}},
        {"TechnicianOfASalesperson",
         {{{"doc", kTechniciansNs}, R"({"header": {"QV_Technicians_Technician": "T3"}})"},
          {{"doc", kSalesPeopleNs},
           R"({"header": {"ERP_SalesPeople_Salesperson": "A3", "Technician": "T3"}})"}},
         {{Deletion(kTechniciansNs, "Technician=T3"),
           InUse("technician T3", "1 salesperson names it"),
           {"technician: ERP_SalesPeople.QV_Technician"}}},
         {Deletion(kSalesPeopleNs, "Salesperson=A3")}},
        // A gadget given away on an invoice consumes the customer's advertising credit.
        {"AdvertisingMovementOfAnInvoice",
         {CustomerWithBranches("CADV"),
          Unit("PZ"),
          {{"doc", kItemsNs},
           R"({"header": {"ERP_Item_Item": "GADGET", "ERP_Item_BaseUoM": "PZ",
               "ERP_Item_BasePrice": 4, "QV_AdvItems_IsAdvertising": true,
               "QV_AdvItems_IsDiminishCredit": true}})"},
          {{"doc", kInvoicesNs},
           R"({"header": {"ERP_SaleDoc_CustSupp": "CADV"},
               "lines": [{"Item": "GADGET", "Qty": 3, "SaleType": 3670017}]})"}},
         {{Deletion(kCustomersNs, "CustSupp=CADV"),
           "customer CADV is in use",
           {"customer: QV_AdvMaterial.Customer", "customer: QV_AdvMaterialDetail.Customer"}},
          {FlagOff("GADGET", "QV_AdvItems_IsAdvertising"),
           InUse("advertising item GADGET", "1 advertising movement line names it"),
           {"advertising item: QV_AdvMaterialDetail.Item"}},
          {Deletion(kItemsNs, "Item=GADGET"),
           "item GADGET is in use",
           {"item: QV_AdvMaterialDetail.Item"}}},
         {Deletion(kInvoicesNs, "SaleDocId=1")}},
    };
    cases.push_back(PlantsOfABranchEnteredByHand(lentGood));
    return cases;
}

}  // namespace declared_uses
