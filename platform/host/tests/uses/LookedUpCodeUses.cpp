// Codes of the small tables that fields look up (branches, units, payment terms, templates,
// wine codes, verbal documents, stamps, tributes, salespeople, areas), named by master records,
// settings and documents; and a customer's branch or an item's unit, rows of their master's grid,
// refused when the grid row goes as the master is.
#include <string>
#include <vector>

#include "DeclaredUse.h"

namespace declared_uses {

// Named, not anonymous: the files of the cases are built together.
namespace code_uses {

constexpr const char* kUnitsNs = "ERP.Items.Documents.UnitsOfMeasure";
constexpr const char* kPaymentTermsNs = "ERP.Accounting.Documents.PaymentTerms";
constexpr const char* kTemplatesNs = "ERP.Accounting.Documents.AccountingTemplates";
constexpr const char* kSalesPeopleNs = "ERP.SalesPeople.Documents.SalesPeople";
constexpr const char* kAreasNs = "ERP.Sales.Documents.SaleAreas";
constexpr const char* kWineCodesNs = "Calicore.QVServer.Documents.WineCodes";
constexpr const char* kDenominationsNs = "Calicore.QVServer.Documents.Denomination";
constexpr const char* kVerbalNs = "Calicore.VodezAzeduvaz.Documents.DocumentiVerbali";
constexpr const char* kStampTypesNs = "Calicore.VodezAzeduvaz.Documents.TipiContrassegni";
constexpr const char* kStampCutsNs = "Calicore.VodezAzeduvaz.Documents.TagliContrassegni";
constexpr const char* kTributesNs = "Calicore.VodezAzeduvaz.Documents.Tributi";
constexpr const char* kExciseParametersNs = "Calicore.QVTeleAccise.Documents.TeleAcciseDefault";
constexpr const char* kAgreementsNs =
    "Calicore.VuvaradEzovovuzoviv.Documents.VuvaradEzovovuzovivDefault";
constexpr const char* kPurchaseParametersNs =
    "Calicore.VodezAzeduvaz.Documents.VodezAzeduvazDefault";

// A new code of the table `table` (its code column `column`), through its document `ns`.
Step NewCode(const char* ns, const std::string& table, const std::string& column,
             const std::string& code) {
    return NewRecord(ns, "\"" + table + "_" + column + "\": \"" + code + "\"");
}

// The parameters document `ns` with its field `field` (its table's column) set to `value`: the
// company's first parameters when `key` is empty, else those stored under `key`.
Step Parameters(const char* ns, const std::string& key, const std::string& field,
                const std::string& value) {
    Words args = {"doc", ns};
    if (!key.empty()) args.insert(args.end(), {"--key", key});
    return {args, R"({"header": {")" + field + R"(": ")" + value + R"("}})"};
}

// A customer's branch, named by the plant installed there; taken from the customer's grid of
// branches, it is refused as the customer's own deletion is.
UseCase BranchOfAPlant() {
    const Step newBranch = {{"doc", kCustomersNs, "--key", "CustSupp=BAR01"},
                            R"({"grid": "CustSuppBranches",
                                "lines": [{"Branch": "B9", "CompanyName": "Bar nove"}]})"};
    const Step plant = NewRecord(kBranchPlantsNs,
                                 R"("QV_BranchPlants_Customer": "BAR01",
                                    "QV_BranchPlants_Branch": "B9")");
    const Step removeBranch = {{"doc", kCustomersNs, "--key", "CustSupp=BAR01"},
                               R"({"grid": "CustSuppBranches",
                                   "lines": [{"row": 2, "delete": true}]})"};
    return {"BranchOfAPlant",
            {newBranch, plant},
            {{removeBranch,
              InUse("customer branch BAR01 B9", "1 installed plant names it"),
              {"customer branch: QV_BranchPlants.Customer,Branch"}}},
            {Deletion(kBranchPlantsNs, "CustomerBranch=BAR01B9")}};
}

// A unit of measure, named by an item's row of units.
UseCase UnitRowOfAnItem() {
    const Step unit = NewCode(kUnitsNs, "ERP_UnitsOfMeasure", "UnitOfMeasure", "CT9");
    const Step item = {{"doc", kItemsNs},
                       R"({"header": {"ERP_Item_Item": "BIRRA9", "ERP_Item_BaseUoM": "NR"},
                           "grid": "ComparableUoM",
                           "lines": [{"ComparableUoM": "CT9", "ComparableQty": 1,
                                      "BaseUoMQty": 6}]})"};
    return {"UnitRowOfAnItem",
            {unit, item},
            {{Deletion(kUnitsNs, "UnitOfMeasure=CT9"),
              InUse("unit of measure CT9", "1 item's unit names it"),
              {"unit of measure: ERP_ItemsComparableUoM.ComparableUoM"}}},
            {{{"doc", kItemsNs, "--key", "Item=BIRRA9"},
              R"({"grid": "ComparableUoM", "lines": [{"row": 1, "delete": true}]})"}}};
}

// The units the excise parameters count anhydrous and hydrated litres in.
UseCase UnitsOfTheExciseParameters() {
    return {"UnitsOfTheExciseParameters",
            {NewCode(kUnitsNs, "ERP_UnitsOfMeasure", "UnitOfMeasure", "LA"),
             NewCode(kUnitsNs, "ERP_UnitsOfMeasure", "UnitOfMeasure", "LI"),
             Parameters(kExciseParametersNs, "", "QV_TeleAcciseDefault_AnhydrousUM", "LA"),
             Parameters(kExciseParametersNs, "Default_Id=CHIAVE", "QV_TeleAcciseDefault_HydrateUM",
                        "LI")},
            {{Deletion(kUnitsNs, "UnitOfMeasure=LA"),
              InUse("unit of measure LA", "1 excise parameter names it"),
              {"unit of measure: QV_TeleAcciseDefault.AnhydrousUM"}},
             {Deletion(kUnitsNs, "UnitOfMeasure=LI"),
              InUse("unit of measure LI", "1 excise parameter names it"),
              {"unit of measure: QV_TeleAcciseDefault.HydrateUM"}}},
            {Parameters(kExciseParametersNs, "Default_Id=CHIAVE", "QV_TeleAcciseDefault_AnhydrousUM", ""),
             Parameters(kExciseParametersNs, "Default_Id=CHIAVE", "QV_TeleAcciseDefault_HydrateUM", "")}};
}

// The payment terms and the template of the credit notes the budgets make, and the template of
// the excise postings of purchases.
UseCase TermsAndTemplatesOfTheParameters() {
    return {"TermsAndTemplatesOfTheParameters",
            {NewCode(kPaymentTermsNs, "ERP_PaymentTerms", "Payment", "P9"),
             NewCode(kTemplatesNs, "ERP_AccountingTemplates", "Template", "T9"),
             NewCode(kTemplatesNs, "ERP_AccountingTemplates", "Template", "T8"),
             Parameters(kAgreementsNs, "", "QV_AgreementsDefault_PymtTermBudget", "P9"),
             Parameters(kAgreementsNs, "Document_Id=1", "QV_AgreementsDefault_TemplateBudget",
                        "T9"),
             Parameters(kPurchaseParametersNs, "", "QV_PurchaseDefault_InlandDutyTemplate", "T8")},
            {{Deletion(kPaymentTermsNs, "Payment=P9"),
              InUse("payment terms P9", "1 agreements parameter names it"),
              {"payment terms: QV_AgreementsDefault.PymtTermBudget"}},
             {Deletion(kTemplatesNs, "Template=T9"),
              InUse("accounting template T9", "1 agreements parameter names it"),
              {"accounting template: QV_AgreementsDefault.TemplateBudget"}},
             {Deletion(kTemplatesNs, "Template=T8"),
              InUse("accounting template T8", "1 purchase parameter names it"),
              {"accounting template: QV_PurchaseDefault.InlandDutyTemplate"}}},
            {Parameters(kAgreementsNs, "Document_Id=1", "QV_AgreementsDefault_PymtTermBudget", ""),
             Parameters(kAgreementsNs, "Document_Id=1", "QV_AgreementsDefault_TemplateBudget", ""),
             Parameters(kPurchaseParametersNs, "Default_Id=1", "QV_PurchaseDefault_InlandDutyTemplate",
                        "")}};
}

// An item's wine code and denomination, and its excise stamps and tribute.
UseCase WineAndExciseCodesOfAnItem() {
    const Step item = {{"doc", kItemsNs},
                       R"({"header": {"ERP_Item_Item": "VINO9", "ERP_Item_BaseUoM": "NR",
                           "QV_Wines_WineCode": "W9", "QV_Wines_Denomination": "D9",
                           "QV_InlandDutyItems_IsInlandDuty": true,
                           "QV_InlandDutyItems_StripType": "ST9",
                           "QV_InlandDutyItems_StripCut": "SC9",
                           "QV_InlandDutyItems_TributeCharges": "TR9"}})"};
    return {"WineAndExciseCodesOfAnItem",
            {NewCode(kWineCodesNs, "QV_WineCodes", "WineCode", "W9"),
             NewCode(kDenominationsNs, "QV_Denomination", "Denomination", "D9"),
             NewCode(kStampTypesNs, "QV_StripType", "TypeCode", "ST9"),
             NewCode(kStampCutsNs, "QV_StripCuts", "CutCode", "SC9"),
             NewCode(kTributesNs, "QV_Tribute", "Tribute", "TR9"), item},
            {{Deletion(kWineCodesNs, "WineCode=W9"),
              InUse("wine code W9", "1 item's wine data names it"),
              {"wine code: QV_Wines.WineCode"}},
             {Deletion(kDenominationsNs, "Denomination=D9"),
              InUse("denomination D9", "1 item's wine data names it"),
              {"denomination: QV_Wines.Denomination"}},
             {Deletion(kStampTypesNs, "TypeCode=ST9"),
              InUse("stamp type ST9", "1 item's excise data names it"),
              {"stamp type: QV_InlandDutyItems.StripType"}},
             {Deletion(kStampCutsNs, "CutCode=SC9"),
              InUse("stamp cut SC9", "1 item's excise data names it"),
              {"stamp cut: QV_InlandDutyItems.StripCut"}},
             {Deletion(kTributesNs, "Tribute=TR9"),
              InUse("tribute TR9", "1 item's excise data names it"),
              {"tribute: QV_InlandDutyItems.TributeCharges"}}},
            {Deletion(kItemsNs, "Item=VINO9")}};
}

// The verbal documents an excise reason writes its movements and discharges with.
UseCase VerbalDocumentsOfAReason() {
    const Step reason = NewRecord(kReasonsNs, R"("ERP_InventoryReasons_Reason": "RV9",
                                               "QV_InlandDutyReason_VerbalDoc": "V9",
                                               "QV_InlandDutyReason_DischargeDoc": "V8")");
    return {"VerbalDocumentsOfAReason",
            {NewCode(kVerbalNs, "QV_VerbalDocument", "Doc", "V9"),
             NewCode(kVerbalNs, "QV_VerbalDocument", "Doc", "V8"), reason},
            {{Deletion(kVerbalNs, "Doc=V9"),
              InUse("verbal document V9", "1 excise reason names it"),
              {"verbal document: QV_InlandDutyReason.VerbalDoc"}},
             {Deletion(kVerbalNs, "Doc=V8"),
              InUse("verbal document V8", "1 excise reason names it"),
              {"verbal document: QV_InlandDutyReason.DischargeDoc"}}},
            {Deletion(kReasonsNs, "Reason=RV9")}};
}

// A customer's salesperson; an area of sale named by nothing until a document names it.
UseCase SalespersonOfACustomer() {
    return {"SalespersonOfACustomer",
            {NewCode(kSalesPeopleNs, "ERP_SalesPeople", "Salesperson", "AG9"),
             {{"doc", kCustomersNs, "--key", "CustSupp=BAR01"},
              R"({"header": {"ERP_CustSuppCustomerOptions_Salesperson": "AG9"}})"}},
            {{Deletion(kSalesPeopleNs, "Salesperson=AG9"),
              InUse("salesperson AG9", "1 customer names it"),
              {"salesperson: ERP_CustSuppCustomerOptions.Salesperson"}}},
            {{{"doc", kCustomersNs, "--key", "CustSupp=BAR01"},
              R"({"header": {"ERP_CustSuppCustomerOptions_Salesperson": ""}})"}}};
}

}  // namespace code_uses

std::vector<UseCase> LookedUpCodeUses() {
    using namespace code_uses;
    return {BranchOfAPlant(),
            UnitRowOfAnItem(),
            UnitsOfTheExciseParameters(),
            TermsAndTemplatesOfTheParameters(),
            WineAndExciseCodesOfAnItem(),
            VerbalDocumentsOfAReason(),
            SalespersonOfACustomer()};
}

}  // namespace declared_uses
