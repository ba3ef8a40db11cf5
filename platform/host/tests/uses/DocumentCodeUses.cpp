// The small tables' codes that documents carry: the units of an item and of the lines of every
// document, the salesperson and area of sales and purchase documents and of the entries they
// post, the terms and template of a budget's credit note, the accounts and template a purchase
// invoice posts with, the offset of a deposit line, the purchase documents that others load, the
// branches documents ship to, the verbal documents of excise payments and entries, the tribute
// of a correction, and an item's unit a container association is for. Every code is entered
// through its own document.
#include <string>
#include <vector>

#include "DeclaredUse.h"

namespace declared_uses {

// Named, not anonymous: the files of the cases are built together.
namespace document_code_uses {

constexpr const char* kSalesPeopleNs = "ERP.SalesPeople.Documents.SalesPeople";
constexpr const char* kAreasNs = "ERP.Sales.Documents.SaleAreas";
constexpr const char* kPaymentTermsNs = "ERP.Accounting.Documents.PaymentTerms";
constexpr const char* kTemplatesNs = "ERP.Accounting.Documents.AccountingTemplates";
constexpr const char* kQuotationsNs = "ERP.Sales.Documents.CustQuota";
constexpr const char* kSaleCreditNotesNs = "ERP.Sales.Documents.CreditNote";
constexpr const char* kPurchaseOrdersNs = "ERP.Purchases.Documents.PurchaseOrder";
constexpr const char* kPurchaseInvoicesNs = "ERP.Purchases.Documents.Invoice";
constexpr const char* kPurchaseCreditNotesNs = "ERP.Purchases.Documents.CreditNote";
constexpr const char* kAdvertisingNs =
    "Calicore.VuvaradEzovovuzoviv.Documents.MaterialePubblicitario";
constexpr const char* kAgreementsNs =
    "Calicore.VuvaradEzovovuzoviv.Documents.VuvaradEzovovuzovivDefault";
constexpr const char* kBudgetWizardNs = "Calicore.VuvaradEzovovuzoviv.BatchDocuments.EndYearBudget";
constexpr const char* kVerbalNs = "Calicore.VodezAzeduvaz.Documents.DocumentiVerbali";
constexpr const char* kTributesNs = "Calicore.VodezAzeduvaz.Documents.Tributi";
constexpr const char* kPeriodsNs = "Calicore.QVTeleAccise.Documents.Periodi";
constexpr const char* kCorrectionsNs = "Calicore.QVTeleAccise.Documents.Ravvedimenti";
constexpr const char* kPurchaseDepositSettingsNs =
    "Calicore.VodezAzeduvaz.Documents.VodezAzeduvazDefault";

// An item of its own counted in `unit`, that a line of any document can take.
Step ItemIn(const std::string& code, const std::string& unit, const std::string& more = "") {
    return NewRecord(kItemsNs, R"("ERP_Item_Item": ")" + code + R"(", "ERP_Item_BaseUoM": ")" +
                                   unit + R"(", "ERP_Item_BasePrice": 2)" + more);
}

// A party of the document `ns` with the branches given, each a row of its grid of branches.
Step PartyWithBranches(const char* ns, const std::string& code,
                       const std::vector<std::string>& branches) {
    std::string lines;
    for (const std::string& branch : branches)
        lines += (lines.empty() ? "" : ", ") + std::string(R"({"Branch": ")") + branch + "\"}";
    return {{"doc", ns},
            R"({"header": {"ERP_CustSupp_CustSupp": ")" + code + R"("}, "lines": [)" + lines +
                "]}"};
}

// The branch on row `row` of the party's grid taken away.
Step BranchRemoved(const char* ns, const std::string& code, int row) {
    return {{"doc", ns, "--key", "CustSupp=" + code},
            R"({"grid": "CustSuppBranches", "lines": [{"row": )" + std::to_string(row) +
                R"(, "delete": true}]})"};
}

// A bill of lading of six BIRRA66 from BIRRIFICIO, of the header's fields given.
Step BillOfLading(const std::string& header) {
    return {{"doc", kBillOfLadingNs},
            R"({"header": {"ERP_PurchaseDoc_Supplier": "BIRRIFICIO", "ERP_PurchaseDoc_Reason": "ACQ")" +
                (header.empty() ? "" : ", " + header) +
                R"(}, "lines": [{"Item": "BIRRA66", "Qty": 6, "UnitValue": 1}]})"};
}

// An item counted in UB9 whose packs are UP9, on a line of every document that carries units:
// the line's unit is the item's own, its packs the item's packs unit (typed on the purchase
// order, which proposes none); the note and the bill post entries in the item's unit.
UseCase UnitsOfAnItemAndOfTheLinesNamingIt() {
    const std::string line = R"("lines": [{"Item": "UVA9", "Qty": 12)";
    return {
        "UnitsOfAnItemAndOfTheLinesNamingIt",
        {Unit("UB9"),
         Unit("UP9"),
         {{"doc", kItemsNs},
          R"({"header": {"ERP_Item_Item": "UVA9", "ERP_Item_BaseUoM": "UB9",
              "ERP_Item_BasePrice": 2, "ERP_ItemsGoodsData_PacksUoM": "UP9"},
              "grid": "ComparableUoM",
              "lines": [{"ComparableUoM": "UP9", "BaseUoMQty": 6, "PacksQty": 1}],
              "commands": [{"grid": "ItemsPriceLists",
                            "lines": [{"PriceList": "L1", "UoM": "UP9", "Price": 10}]}]})"},
         {{"doc", kNotesNs},
          R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01", "ERP_SaleDoc_InventoryReason": "VEN"}, )" +
              line + "}]}"},
         {{"doc", kSaleOrdersNs}, R"({"header": {"ERP_SalesOrder_CustSupp": "BAR01"}, )" + line + "}]}"},
         {{"doc", kQuotationsNs}, R"({"header": {"ERP_CustQuotas_CustSupp": "BAR01"}, )" + line + "}]}"},
         {{"doc", kBillOfLadingNs},
          R"({"header": {"ERP_PurchaseDoc_Supplier": "BIRRIFICIO", "ERP_PurchaseDoc_Reason": "ACQ"}, )" +
              line + R"(, "UnitValue": 1}]})"},
         {{"doc", kPurchaseOrdersNs},
          R"({"header": {"ERP_PurchaseOrder_Supplier": "BIRRIFICIO"}, )" + line +
              R"(, "UnitValue": 1, "PacksUoM": "UP9"}]})"}},
        {{Deletion(kUnitsNs, "UnitOfMeasure=UB9"),
          InUse("unit of measure UB9", "1 item names it; 2 inventory entry lines name it"),
          {"unit of measure: ERP_Item.BaseUoM", "unit of measure: ERP_InventoryEntriesDetail.UoM",
           "unit of measure: ERP_SaleDocDetail.UoM", "unit of measure: ERP_SaleOrdDetails.UoM",
           "unit of measure: ERP_CustQuotasDetail.UoM",
           "unit of measure: ERP_PurchaseDocDetail.UoM",
           "unit of measure: ERP_PurchaseOrdDetails.UoM"}},
         {Deletion(kUnitsNs, "UnitOfMeasure=UP9"),
          InUse("unit of measure UP9", "1 item's unit names it; 1 item's goods data names it"),
          {"unit of measure: ERP_ItemsGoodsData.PacksUoM", "unit of measure: ERP_ItemsPriceLists.UoM",
           "unit of measure: ERP_SaleDocDetail.PacksUoM",
           "unit of measure: ERP_SaleOrdDetails.PacksUoM",
           "unit of measure: ERP_CustQuotasDetail.PacksUoM",
           "unit of measure: ERP_PurchaseDocDetail.PacksUoM",
           "unit of measure: ERP_PurchaseOrdDetails.PacksUoM"}}},
        {Deletion(kNotesNs, "SaleDocId=1"), Deletion(kSaleOrdersNs, "SaleOrdId=1"),
         Deletion(kQuotationsNs, "QuotationNo=1"), Deletion(kBillOfLadingNs, "PurchaseDocId=1"),
         Deletion(kPurchaseOrdersNs, "PurchaseOrdId=1"), Deletion(kItemsNs, "Item=UVA9")}};
}

// A customer's salesperson goes onto its notes and the entries they post; a bill of lading and
// a manual advertising movement take him as typed. An area is typed on a sale order and a bill,
// whose entry takes it.
UseCase SalespersonAndAreaOfDocuments() {
    return {"SalespersonAndAreaOfDocuments",
            {NewRecord(kSalesPeopleNs, R"("ERP_SalesPeople_Salesperson": "AG9")"),
             NewRecord(kAreasNs, R"("ERP_SaleAreas_Area": "AR9")"),
             NewRecord(kCustomersNs, R"("ERP_CustSupp_CustSupp": "CLI9",
                                       "ERP_CustSuppCustomerOptions_Salesperson": "AG9")"),
             {{"doc", kNotesNs},
              R"({"header": {"ERP_SaleDoc_CustSupp": "CLI9", "ERP_SaleDoc_InventoryReason": "VEN"},
                  "lines": [{"Item": "BIRRA66", "Qty": 6}]})"},
             BillOfLading(R"("ERP_PurchaseDoc_Salesperson": "AG9", "ERP_PurchaseDoc_Area": "AR9")"),
             {{"doc", kSaleOrdersNs},
              R"({"header": {"ERP_SalesOrder_CustSupp": "CLI9", "ERP_SalesOrder_Area": "AR9"},
                  "lines": [{"Item": "BIRRA66", "Qty": 6}]})"},
             NewRecord(kAdvertisingNs, R"("QV_AdvMaterial_Customer": "CLI9",
                                         "QV_AdvMaterial_Salesperson": "AG9")")},
            {{Deletion(kSalesPeopleNs, "Salesperson=AG9"),
              InUse("salesperson AG9", "1 customer names it"),
              {"salesperson: ERP_SaleDoc.Salesperson", "salesperson: ERP_InventoryEntries.Salesperson",
               "salesperson: ERP_PurchaseDoc.Salesperson", "salesperson: QV_AdvMaterial.Salesperson"}},
             {Deletion(kAreasNs, "Area=AR9"),
              InUse("sale area AR9", ""),
              {"sale area: ERP_SalesOrder.Area", "sale area: ERP_PurchaseDoc.Area",
               "sale area: ERP_InventoryEntries.Area"}}},
            {Deletion(kNotesNs, "SaleDocId=1"), Deletion(kBillOfLadingNs, "PurchaseDocId=1"),
             Deletion(kSaleOrdersNs, "SaleOrdId=1"), Deletion(kAdvertisingNs, "Material_Id=1"),
             Deletion(kCustomersNs, "CustSupp=CLI9")}};
}

// The year's budget of a customer of its own, reached by an invoice: the wizard's credit note
// takes the terms and template the agreements parameters name, which name them no more.
UseCase TermsAndTemplateOfABudgetsCreditNote() {
    return {"TermsAndTemplateOfABudgetsCreditNote",
            {Unit("NR9"),
             ItemIn("PREMIO9", "NR9"),
             NewRecord(kPaymentTermsNs, R"("ERP_PaymentTerms_Payment": "P9")"),
             NewRecord(kTemplatesNs, R"("ERP_AccountingTemplates_Template": "T9")"),
             {{"doc", kCustomersNs},
              R"({"header": {"ERP_CustSupp_CustSupp": "CBUD9"}, "grid": "CustomerBudget",
                  "lines": [{"Massimale": 10, "ScontoValore": 0.1}]})"},
             {{"doc", kAgreementsNs},
              R"({"header": {"QV_AgreementsDefault_ItemBudget": "PREMIO9",
                  "QV_AgreementsDefault_PymtTermBudget": "P9",
                  "QV_AgreementsDefault_TemplateBudget": "T9"}})"},
             {{"doc", kInvoicesNs},
              R"({"header": {"ERP_SaleDoc_CustSupp": "CBUD9"},
                  "lines": [{"Item": "BIRRA66", "Packs": 20}]})"},
             {{"run", kBudgetWizardNs},
              R"({"pages": [{"header": {"year": 2026}},
                  {"grid": "BudgetBody", "lines": [{"row": 1, "Sel.": true}]},
                  {"header": {"GeneraDoc": true}}]})"},
             {{"doc", kAgreementsNs, "--key", "Document_Id=1"},
              R"({"header": {"QV_AgreementsDefault_PymtTermBudget": "",
                  "QV_AgreementsDefault_TemplateBudget": ""}})"}},
            {{Deletion(kPaymentTermsNs, "Payment=P9"),
              InUse("payment terms P9", "1 sales document names it"),
              {"payment terms: ERP_SaleDoc.PaymentTerm"}},
             {Deletion(kTemplatesNs, "Template=T9"),
              InUse("accounting template T9", "1 sales document names it"),
              {"accounting template: ERP_SaleDoc.AccTpl"}}},
            {Deletion(kSaleCreditNotesNs, "SaleDocId=2")}};
}

// A purchase invoice of an item whose offsets are accounts of their own, posted with a template
// whose second account is another: the line takes the purchase offset, the journal entry the
// template and both accounts.
UseCase AccountsAndTemplateOfAPurchaseInvoice() {
    return {"AccountsAndTemplateOfAPurchaseInvoice",
            {Unit("NR9"), LedgerAccount("C1"), LedgerAccount("C2"), LedgerAccount("C3"),
             NewRecord(kTemplatesNs, R"("ERP_AccountingTemplates_Template": "T9",
                                       "ERP_AccountingTemplates_SecondAccount": "C3")"),
             ItemIn("UVA9", "NR9", R"(, "ERP_Item_PurchaseOffset": "C1", "ERP_Item_SaleOffset": "C2")"),
             {{"doc", kPurchaseInvoicesNs},
              R"({"header": {"ERP_PurchaseDoc_Supplier": "BIRRIFICIO", "ERP_PurchaseDoc_AccTpl": "T9"},
                  "lines": [{"Item": "UVA9", "Qty": 12, "UnitValue": 1}]})"}},
            {{Deletion(kChartOfAccountsNs, "Account=C1"),
              InUse("ledger account C1", "1 item names it"),
              {"ledger account: ERP_Item.PurchaseOffset", "ledger account: ERP_PurchaseDocDetail.Account",
               "ledger account: ERP_JournalEntriesTax.Account"}},
             {Deletion(kChartOfAccountsNs, "Account=C2"),
              InUse("ledger account C2", "1 item names it"),
              {"ledger account: ERP_Item.SaleOffset"}},
             {Deletion(kChartOfAccountsNs, "Account=C3"),
              InUse("ledger account C3", "1 accounting template names it"),
              {"ledger account: ERP_AccountingTemplates.SecondAccount"}},
             {Deletion(kTemplatesNs, "Template=T9"),
              InUse("accounting template T9", "1 journal entry names it"),
              {"accounting template: ERP_PurchaseDoc.AccTpl",
               "accounting template: ERP_JournalEntries.AccTpl"}}},
            {Deletion(kPurchaseInvoicesNs, "PurchaseDocId=1"), Deletion(kItemsNs, "Item=UVA9"),
             {{"doc", kTemplatesNs, "--key", "Template=T9"},
              R"({"header": {"ERP_AccountingTemplates_SecondAccount": ""}})"}}};
}

// The deposit line an invoice adds for the crates it delivers takes the customer's deposit
// offset as its offset account.
UseCase OffsetAccountOfADepositLine() {
    return {"OffsetAccountOfADepositLine",
            {Unit("NR9"), LedgerAccount("CX9"), ItemIn("CAUZ9", "NR9"),
             NewRecord(kCustomersNs, R"("ERP_CustSupp_CustSupp": "CLI9",
                                       "QV_CustomerInfo_DepositOffset": "CX9")"),
             {{"doc", kSalesParametersNs, "--key", "Default_Id=1"},
              R"({"header": {"QV_SaleDefault_AutomaticDeposit": true,
                  "QV_SaleDefault_DepositItem": "CAUZ9", "QV_SaleDefault_DisableMsgDeposit": true}})"},
             {{"doc", kInvoicesNs},
              R"({"header": {"ERP_SaleDoc_CustSupp": "CLI9"},
                  "lines": [{"Item": "BIRRA66", "Packs": 2}]})"}},
            {{Deletion(kChartOfAccountsNs, "Account=CX9"),
              InUse("ledger account CX9", "1 sales document line names it"),
              {"ledger account: ERP_SaleDocDetail.OffsetAccount"}}},
            {Deletion(kInvoicesNs, "SaleDocId=1"),
             {{"doc", kCustomersNs, "--key", "CustSupp=CLI9"},
              R"({"header": {"QV_CustomerInfo_DepositOffset": ""}})"}}};
}

// The deposit line a purchase invoice adds for the crates it receives takes the supplier's
// deposit offset as its offset account.
UseCase OffsetAccountOfAPurchaseDepositLine() {
    return {"OffsetAccountOfAPurchaseDepositLine",
            {Unit("CT9"), LedgerAccount("CF9"),
             NewRecord(kSuppliersNs, R"("ERP_CustSupp_CustSupp": "FORN9",
                                       "QV_SupplierInfo_DepositOffset": "CF9")"),
             ItemIn("CAUZ9", "NR"),
             NewRecord(kItemsNs, R"("ERP_Item_Item": "CRATE9", "ERP_Item_HasSuppliers": true)"),
             {{"doc", kItemsNs},
              R"({"header": {"ERP_Item_Item": "BEER9", "ERP_Item_BaseUoM": "BT",
                  "ERP_Item_HasSuppliers": true}, "grid": "ComparableUoM",
                  "lines": [{"ComparableUoM": "CT9", "BaseUoMQty": 12}]})"},
             NewRecord(kItemSuppliersNs, R"("ERP_ItemSuppliers_Item": "CRATE9",
                                           "ERP_ItemSuppliers_Supplier": "FORN9",
                                           "QV_PurchaseEmpty_IsEmpty": true,
                                           "QV_PurchaseEmpty_DepositValue": 2.5,
                                           "QV_PurchaseEmpty_IsDeposit": true)"),
             {{"doc", kItemSuppliersNs},
              R"({"header": {"ERP_ItemSuppliers_Item": "BEER9",
                             "ERP_ItemSuppliers_Supplier": "FORN9"},
                  "grid": "AssociazioneVuoti", "lines": [{"UoM": "CT9", "Vuoto": "CRATE9"}]})"},
             NewRecord(kPurchaseDepositSettingsNs,
                       R"("QV_PurchaseDefault_AutomaticDeposit": true,
                          "QV_PurchaseDefault_DepositItem": "CAUZ9")"),
             {{"doc", kPurchaseInvoicesNs},
              R"({"header": {"ERP_PurchaseDoc_Supplier": "FORN9"}, "grid": "41119",
                  "lines": [{"Item": "BEER9", "UoM": "CT9", "Qty": 5, "UnitValue": 10}]})"}},
            {{Deletion(kChartOfAccountsNs, "Account=CF9"),
              InUse("ledger account CF9",
                    "1 purchase document line names it; 1 supplier's empties data names it"),
              {"ledger account: ERP_PurchaseDocDetail.OffsetAccount"}}},
            {Deletion(kPurchaseInvoicesNs, "PurchaseDocId=1"),
             {{"doc", kSuppliersNs, "--key", "CustSupp=FORN9"},
              R"({"header": {"QV_SupplierInfo_DepositOffset": ""}})"}}};
}

// A bill loaded into an invoice, the invoice into a credit note, another bill into a return to
// the supplier; each numbered apart, as the reason names a purchase document by its number.
UseCase PurchaseDocumentsLoadedByOthers() {
    const auto loading = [](const char* ns, const std::string& number, const std::string& finder,
                            const std::string& header, int id) {
        return Step{{"doc", ns},
                    R"({"header": {)" + header + R"(, "ERP_PurchaseDoc_DocNo": ")" + number +
                        R"("}, "load": {"finder": ")" + finder + R"(", "documents": [)" +
                        std::to_string(id) + "]}}"};
    };
    const std::string supplier = R"("ERP_PurchaseDoc_Supplier": "BIRRIFICIO")";
    return {"PurchaseDocumentsLoadedByOthers",
            {BillOfLading(R"("ERP_PurchaseDoc_DocNo": "BL91")"),
             loading(kPurchaseInvoicesNs, "FA91", "ERP.Purchases.LoadingForms.BOLLoading", supplier,
                     1),
             loading(kPurchaseCreditNotesNs, "NC91", "ERP.Purchases.LoadingForms.InvoiceLoading",
                     supplier, 2),
             BillOfLading(R"("ERP_PurchaseDoc_DocNo": "BL92")"),
             {{"doc", kReturnsToSupplierNs},
              R"({"header": {"ERP_SaleDoc_CustSupp": "BIRRIFICIO"},
                  "load": {"finder": "ERP.Purchases.LoadingForms.BOLForReturnLoading",
                           "documents": [4]}})"}},
            // The invoice first: once the credit note is gone, it goes, and the bill it loaded.
            {{Deletion(kPurchaseInvoicesNs, "PurchaseDocId=2"),
              InUse("purchase document FA91", "1 line of other purchase documents names it"),
              {"purchase document: ERP_PurchaseDocDetail.SourceInvoiceId"}},
             {Deletion(kBillOfLadingNs, "PurchaseDocId=1"),
              InUse("purchase document BL91", "1 line of other purchase documents names it"),
              {"purchase document: ERP_PurchaseDocDetail.SourceDocId"}},
             {Deletion(kBillOfLadingNs, "PurchaseDocId=4"),
              InUse("purchase document BL92", "1 sales document line names it"),
              {"purchase document: ERP_SaleDocDetail.PurchaseDocId"}}},
            {Deletion(kReturnsToSupplierNs, "SaleDocId=1"),
             Deletion(kPurchaseCreditNotesNs, "PurchaseDocId=3")}};
}

// The branches a note, an order and a quotation ship to, of a customer of its own, and those a
// return and a bill name of a supplier of its own: each refused as its row leaves the party's
// grid, the last row first so that the rows left keep their places.
UseCase BranchesDocumentsShipTo() {
    return {"BranchesDocumentsShipTo",
            {PartyWithBranches(kCustomersNs, "CLI9", {"B1", "B2", "B3"}),
             PartyWithBranches(kSuppliersNs, "SUP9", {"S1", "S2"}),
             {{"doc", kNotesNs},
              R"({"header": {"ERP_SaleDoc_CustSupp": "CLI9", "ERP_SaleDoc_InventoryReason": "VEN",
                  "ERP_SaleDocShipping_Branch": "B1"}, "lines": [{"Item": "BIRRA66", "Qty": 6}]})"},
             {{"doc", kSaleOrdersNs},
              R"({"header": {"ERP_SalesOrder_CustSupp": "CLI9", "ERP_SalesOrder_ShipToBranch": "B2"},
                  "lines": [{"Item": "BIRRA66", "Qty": 6}]})"},
             {{"doc", kQuotationsNs},
              R"({"header": {"ERP_CustQuotas_CustSupp": "CLI9", "ERP_CustQuotas_ShipToBranch": "B3"},
                  "lines": [{"Item": "BIRRA66", "Qty": 6}]})"},
             {{"doc", kReturnsToSupplierNs},
              R"({"header": {"ERP_SaleDoc_CustSupp": "SUP9", "ERP_SaleDocShipping_Branch": "S1"},
                  "lines": [{"Item": "BIRRA66", "Qty": 6, "UnitValue": 1}]})"},
             {{"doc", kBillOfLadingNs},
              R"({"header": {"ERP_PurchaseDoc_Supplier": "SUP9", "ERP_PurchaseDoc_Reason": "ACQ",
                  "ERP_PurchaseDocShipping_Branch": "S2"},
                  "lines": [{"Item": "BIRRA66", "Qty": 6, "UnitValue": 1}]})"}},
            {{BranchRemoved(kCustomersNs, "CLI9", 3),
              InUse("customer branch CLI9 B3", "1 quotation names it"),
              {"customer branch: ERP_CustQuotas.CustSupp,ShipToBranch"}},
             {BranchRemoved(kCustomersNs, "CLI9", 2),
              InUse("customer branch CLI9 B2", "1 sale order names it"),
              {"customer branch: ERP_SalesOrder.CustSupp,ShipToBranch"}},
             {BranchRemoved(kCustomersNs, "CLI9", 1),
              InUse("customer branch CLI9 B1", "1 sales document names it"),
              {"customer branch: ERP_SaleDocShipping.ERP_SaleDoc.CustSupp,Branch"}},
             {BranchRemoved(kSuppliersNs, "SUP9", 2),
              InUse("supplier branch SUP9 S2", "1 purchase document names it"),
              {"supplier branch: ERP_PurchaseDocShipping.ERP_PurchaseDoc.Supplier,Branch"}},
             {BranchRemoved(kSuppliersNs, "SUP9", 1),
              InUse("supplier branch SUP9 S1", "1 sales document names it"),
              {"supplier branch: ERP_SaleDocShipping.ERP_SaleDoc.CustSupp,Branch"}}},
            {Deletion(kNotesNs, "SaleDocId=1"), Deletion(kSaleOrdersNs, "SaleOrdId=1"),
             Deletion(kQuotationsNs, "QuotationNo=1"), Deletion(kReturnsToSupplierNs, "SaleDocId=2"),
             Deletion(kBillOfLadingNs, "PurchaseDocId=1")}};
}

// The verbal documents of a bill's excise payment and of an entry typed by hand, and the tribute
// a correction charges.
UseCase ExciseCodesOfDocuments() {
    const auto verbal = [](const std::string& code) {
        return NewRecord(kVerbalNs, R"("QV_VerbalDocument_Doc": ")" + code + "\"");
    };
    return {"ExciseCodesOfDocuments",
            {verbal("V9"), verbal("V8"), verbal("V7"),
             NewRecord(kTributesNs, R"("QV_Tribute_Tribute": "TR9")"),
             NewRecord(kPeriodsNs, R"("QV_Period_Period": "M09")"),
             BillOfLading(R"("QV_InlandDutyPayment_VerbalDoc": "V9",
                             "QV_InlandDutyPayment_DischargeDoc": "V8")"),
             {{"doc", kEntriesNs},
              R"({"header": {"ERP_InventoryEntries_Reason": "ACQ", "ERP_InventoryEntries_Storage": "SEDE",
                  "ERP_InventoryEntries_StoragePhase1": "SEDE", "TipoDocumento": "V7"},
                  "lines": [{"Item": "BIRRA66", "Qty": 1}]})"},
             NewRecord(kCorrectionsNs, R"("QV_Reformation_Period": "M09",
                                         "QV_Reformation_ReformationDate": "2026-03-10",
                                         "QV_Reformation_TributeCharges": "TR9")")},
            {{Deletion(kVerbalNs, "Doc=V9"),
              InUse("verbal document V9", "1 excise payment names it"),
              {"verbal document: QV_InlandDutyPayment.VerbalDoc"}},
             {Deletion(kVerbalNs, "Doc=V8"),
              InUse("verbal document V8", "1 excise payment names it"),
              {"verbal document: QV_InlandDutyPayment.DischargeDoc"}},
             {Deletion(kVerbalNs, "Doc=V7"),
              InUse("verbal document V7", "1 inventory entry names it"),
              {"verbal document: ERP_InventoryEntries.QV_DocumentType"}},
             {Deletion(kTributesNs, "Tribute=TR9"),
              InUse("tribute TR9", "1 correction names it"),
              {"tribute: QV_Reformation.TributeCharges"}}},
            {Deletion(kBillOfLadingNs, "PurchaseDocId=1"), Deletion(kEntriesNs, "EntryId=2"),
             Deletion(kCorrectionsNs, "IdReformation=1")}};
}

// The case of twelve a supplier delivers the beer in: the beer's unit row CT9 is refused as it
// leaves the beer's grid while the association names it.
UseCase UnitRowOfAContainerAssociation() {
    return {"UnitRowOfAContainerAssociation",
            {Unit("NR9"), Unit("BT9"), Unit("CT9"),
             NewRecord(kSuppliersNs, R"("ERP_CustSupp_CustSupp": "FORN9")"),
             NewRecord(kItemsNs, R"("ERP_Item_Item": "CRATE9", "ERP_Item_BaseUoM": "NR9",
                                  "ERP_Item_HasSuppliers": true)"),
             {{"doc", kItemsNs},
              R"({"header": {"ERP_Item_Item": "BEER9", "ERP_Item_BaseUoM": "BT9",
                  "ERP_Item_HasSuppliers": true}, "grid": "ComparableUoM",
                  "lines": [{"ComparableUoM": "CT9", "BaseUoMQty": 12}]})"},
             NewRecord(kItemSuppliersNs, R"("ERP_ItemSuppliers_Item": "CRATE9",
                                           "ERP_ItemSuppliers_Supplier": "FORN9",
                                           "QV_PurchaseEmpty_IsEmpty": true)"),
             {{"doc", kItemSuppliersNs},
              R"({"header": {"ERP_ItemSuppliers_Item": "BEER9", "ERP_ItemSuppliers_Supplier": "FORN9"},
                  "grid": "AssociazioneVuoti", "lines": [{"UoM": "CT9", "Vuoto": "CRATE9"}]})"}},
            {{{{"doc", kItemsNs, "--key", "Item=BEER9"},
               R"({"grid": "ComparableUoM", "lines": [{"row": 1, "delete": true}]})"},
              InUse("unit of item BEER9 CT9", "1 container association names it"),
              {"unit of item: QV_EmptyAssociation.Item,UoM"}}},
            {Deletion(kItemSuppliersNs, "Item=BEER9&Supplier=FORN9")}};
}

}  // namespace document_code_uses

std::vector<UseCase> DocumentCodeUses() {
    using namespace document_code_uses;
    return {UnitsOfAnItemAndOfTheLinesNamingIt(),
            SalespersonAndAreaOfDocuments(),
            TermsAndTemplateOfABudgetsCreditNote(),
            AccountsAndTemplateOfAPurchaseInvoice(),
            OffsetAccountOfADepositLine(),
            OffsetAccountOfAPurchaseDepositLine(),
            PurchaseDocumentsLoadedByOthers(),
            BranchesDocumentsShipTo(),
            ExciseCodesOfDocuments(),
            UnitRowOfAContainerAssociation()};
}

}  // namespace declared_uses
