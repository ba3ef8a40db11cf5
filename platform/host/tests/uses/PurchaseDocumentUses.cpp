// Suppliers, items and reasons named on the purchase side: bills of lading and the stock they
// receive, purchase invoices and what they post to the accounts, purchase orders, the items'
// supplier rows and purchase bar codes, and a return to a supplier. Each supplier has a
// customer of the same code where its rows could be taken for his.
#include <string>
#include <vector>

#include "DeclaredUse.h"

namespace declared_uses {

namespace {

constexpr const char* kPurchaseInvoicesNs = "ERP.Purchases.Documents.Invoice";
constexpr const char* kPurchaseOrdersNs = "ERP.Purchases.Documents.PurchaseOrder";
constexpr const char* kPurchaseTemplatesNs = "ERP.Accounting.Documents.AccountingTemplates";
constexpr const char* kPurchaseDeletingNs = "ERP.Purchases.BatchDocuments.PurchasesDocDeleting";

// The supplier SUPX, a customer of the same code, and the juice SUCCO bought from him, its
// purchases offset on the ledger account GOODS.
std::vector<Step> PurchaseParties() {
    return {LedgerAccount("GOODS"),
            {{"doc", kSuppliersNs},
             R"({"header": {"ERP_CustSupp_CustSupp": "SUPX",
                 "ERP_CustSupp_CompanyName": "Succhi Srl"}})"},
            {{"doc", kCustomersNs},
             R"({"header": {"ERP_CustSupp_CustSupp": "SUPX",
                 "ERP_CustSupp_CompanyName": "Bar Supx"}})"},
            {{"doc", kItemsNs},
             R"({"header": {"ERP_Item_Item": "SUCCO", "ERP_Item_BaseUoM": "BT",
                 "ERP_Item_PurchaseOffset": "GOODS"}})"}};
}

std::vector<Step> PurchaseStepsWith(std::vector<Step> steps, const std::vector<Step>& more) {
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

}  // namespace

std::vector<UseCase> PurchaseDocumentUses() {
    const Step supplierDeleted = Deletion(kSuppliersNs, "CustSupp=SUPX");
    const Step itemDeleted = Deletion(kItemsNs, "Item=SUCCO");
    // The customer of the supplier's code goes first: no row of the supplier's keeps him.
    const Step customerDeleted = Deletion(kCustomersNs, "CustSupp=SUPX");
    return {
        {"GoodsReceivedOnABillOfLading",
         PurchaseStepsWith(PurchaseParties(),
                           {{{"doc", kReasonsNs},
                             R"({"header": {"ERP_InventoryReasons_Reason": "ACQX",
                    "ERP_InventoryReasons_Phase1ReceivedAction": "Increase",
                    "ERP_InventoryReasons_Storage": "SEDE",
                    "ERP_InventoryReasons_StoragePhase1": "SEDE"}})"},
                            {{"doc", kBillOfLadingNs},
                             R"({"header": {"ERP_PurchaseDoc_Supplier": "SUPX",
                    "ERP_PurchaseDoc_Reason": "ACQX"},
                    "lines": [{"Item": "SUCCO", "Qty": 12, "UnitValue": 1.5}]})"}}),
         {{supplierDeleted,
           "supplier SUPX is in use and cannot be deleted: 1 inventory entry names it; "
           "1 purchase document names it; 1 purchase document line names it",
           {"supplier: ERP_PurchaseDoc.Supplier", "supplier: ERP_PurchaseDocDetail.Supplier",
            "supplier: ERP_InventoryEntries.CustSupp"}},
          {itemDeleted,
           "item SUCCO is in use and cannot be deleted: 1 inventory entry line names it; "
           "1 purchase document line names it",
           {"item: ERP_PurchaseDocDetail.Item"}},
          {Deletion(kReasonsNs, "Reason=ACQX"),
           "inventory reason ACQX is in use and cannot be deleted: 1 inventory entry names it; "
           "1 purchase document names it",
           {"inventory reason: ERP_PurchaseDoc.Reason"}}},
         // The bill goes through the purchase documents' deletion wizard, with the stock
         // entry it posted.
         {customerDeleted,
          {{"run", kPurchaseDeletingNs}, R"({"header": {"BillsOfLading": true}})"}}},
        {"PurchaseInvoicePostedToTheAccounts",
         PurchaseStepsWith(PurchaseParties(),
                           {{{"doc", kPurchaseTemplatesNs},
                             R"({"header": {"ERP_AccountingTemplates_Template": "ACQ",
                    "ERP_AccountingTemplates_Description": "Acquisti"}})"},
                            {{"doc", kPurchaseInvoicesNs},
                             R"({"header": {"ERP_PurchaseDoc_Supplier": "SUPX",
                    "ERP_PurchaseDoc_AccTpl": "ACQ"},
                    "lines": [{"Item": "SUCCO", "Qty": 12, "UnitValue": 1.5}]})"}}),
         {{supplierDeleted,
           "supplier SUPX is in use and cannot be deleted: 1 payable names it; 1 journal entry "
           "names it; 1 journal entry line names it; 1 purchase document names it",
           {"supplier: ERP_PyblsRcvbls.CustSupp", "supplier: ERP_JournalEntries.CustSupp",
            "supplier: ERP_JournalEntriesTax.CustSupp"}}},
         // Deleted in its window, the invoice takes its journal entry and payables along.
         {customerDeleted, Deletion(kPurchaseInvoicesNs, "PurchaseDocId=1")}},
        {"OrderedFromASupplier",
         PurchaseStepsWith(PurchaseParties(),
                           {{{"doc", kPurchaseOrdersNs},
                             R"({"header": {"ERP_PurchaseOrder_Supplier": "SUPX"},
                               "lines": [{"Item": "SUCCO", "Qty": 12, "UnitValue": 1.5}]})"}}),
         {{supplierDeleted,
           "supplier SUPX is in use and cannot be deleted: 1 purchase order names it; "
           "1 purchase order line names it",
           {"supplier: ERP_PurchaseOrder.Supplier", "supplier: ERP_PurchaseOrdDetails.Supplier"}},
          {itemDeleted,
           "item SUCCO is in use and cannot be deleted: 1 purchase order line names it",
           {"item: ERP_PurchaseOrdDetails.Item"}}},
         {customerDeleted, Deletion(kPurchaseOrdersNs, "PurchaseOrdId=1")}},
        // A bill loaded from an order names it on its lines and on the stock lines it posts.
        {"OrderLoadedIntoABillOfLading",
         PurchaseStepsWith(
             PurchaseParties(),
             {{{"doc", kPurchaseOrdersNs},
               R"({"header": {"ERP_PurchaseOrder_Supplier": "SUPX"},
                    "lines": [{"Item": "SUCCO", "Qty": 12, "UnitValue": 1.5}]})"},
              {{"doc", kBillOfLadingNs},
               R"({"header": {"ERP_PurchaseDoc_Supplier": "SUPX", "ERP_PurchaseDoc_Reason": "ACQ"},
                    "load": {"finder": "ERP.Purchases.LoadingForms.PurchaseOrderLoading",
                             "documents": [1]}})"}}),
         {{Deletion(kPurchaseOrdersNs, "PurchaseOrdId=1"),
           "purchase order 1 is in use and cannot be deleted: 1 purchase document line names it; "
           "1 inventory entry line names it",
           {"purchase order: ERP_PurchaseDocDetail.SourceOrderId",
            "purchase order: ERP_InventoryEntriesDetail.PurchaseOrdId"}}},
         {Deletion(kBillOfLadingNs, "PurchaseDocId=1")}},
        {"ItemBoughtFromASupplier",
         PurchaseStepsWith(PurchaseParties(), {{{"doc", kItemSuppliersNs},
                                                R"({"header": {"ERP_ItemSuppliers_Item": "SUCCO",
                               "ERP_ItemSuppliers_Supplier": "SUPX"}})"}}),
         {{supplierDeleted,
           "supplier SUPX is in use and cannot be deleted: 1 item's supplier row names it",
           {"supplier: ERP_ItemSuppliers.Supplier"}},
          {itemDeleted,
           "item SUCCO is in use and cannot be deleted: 1 item's supplier row names it",
           {"item: ERP_ItemSuppliers.Item"}}},
         {customerDeleted, Deletion(kItemSuppliersNs, "Item=SUCCO&Supplier=SUPX")}},
        // The item's bar codes are its own and go with it; the supplier a code is bought
        // from is kept while the code names him.
        {"BarCodeOfASupplier",
         PurchaseStepsWith(PurchaseParties(), {{{"doc", kItemsNs, "--key", "Item=SUCCO"},
                                                R"({"grid": "PurchaseBarCodes",
                               "lines": [{"BarCode": "8001", "Supplier": "SUPX"},
                                         {"BarCode": "8002"}]})"}}),
         {{supplierDeleted,
           "supplier SUPX is in use and cannot be deleted: 1 item's bar code names it",
           {"supplier: ERP_ItemsPurchaseBarCode.Supplier"}}},
         {customerDeleted,
          {{"doc", kItemsNs, "--key", "Item=SUCCO"},
           R"({"grid": "PurchaseBarCodes", "lines": [{"row": 1, "delete": true}]})"},
          itemDeleted}},
        // A return to a supplier is a sales document whose lines name the supplier.
        {"ReturnToASupplier",
         PurchaseStepsWith(PurchaseParties(), {{{"doc", kReturnsToSupplierNs},
                                                R"({"header": {"ERP_SaleDoc_CustSupp": "SUPX"},
                               "lines": [{"Item": "SUCCO", "Qty": 5, "UnitValue": 1}]})"}}),
         {{supplierDeleted,
           "supplier SUPX is in use and cannot be deleted: 1 sales document names it; "
           "1 sales document line names it",
           {"supplier: ERP_SaleDoc.CustSupp", "supplier: ERP_SaleDocDetail.Customer"}}},
         {customerDeleted, Deletion(kReturnsToSupplierNs, "SaleDocId=1")}},
    };
}

}  // namespace declared_uses
