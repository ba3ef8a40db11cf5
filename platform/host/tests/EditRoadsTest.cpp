// The second write of every document that posts or writes rows elsewhere, walked through
// calicore with every library loaded, case by case (see EditRoads.h for what each walk holds).
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "EditRoads.h"
#include "RoadCompanies.h"

// Named apart from the file-local names of the other road tests built into the same unit.
namespace edit_roads {

constexpr const char* kNotes = "ERP.Sales.Documents.DeliveryNotes";
constexpr const char* kInvoices = "ERP.Sales.Documents.Invoice";
constexpr const char* kReturns = "ERP.Sales.Documents.ReturnsFromCustomer";
constexpr const char* kCreditNotes = "ERP.Sales.Documents.CreditNote";
constexpr const char* kEntries = "ERP.Inventory.Documents.InventoryEntries";
constexpr const char* kBills = "ERP.Purchases.Documents.BillOfLading";
constexpr const char* kPurchaseInvoices = "ERP.Purchases.Documents.Invoice";
constexpr const char* kPurchaseCreditNotes = "ERP.Purchases.Documents.CreditNote";
constexpr const char* kReturnsToSupplier = "ERP.Sales.Documents.ReturnToSupplier";
constexpr const char* kOrders = "ERP.Sales.Documents.SaleOrder";
constexpr const char* kEads = "Calicore.QVTeleAccise.Documents.DAAElettronico";

std::string Doc(const char* ns) {
    return std::string("doc ") + ns;
}

// The demo with excise on BIRRA66, a second branch B2 of BAR01 and the advertising good
// INSEGNA of category FR: a sales document makes crates, excise, advertising and loans act.
const Company& Sales() {
    static const Company company{
        true,
        {{"doc ERP.Items.Documents.Items --key Item=BIRRA66", R"({"header": {
             "QV_InlandDutyItems_IsInlandDuty": true, "QV_InlandDutyItems_InlandDutyType":
             459014145, "QV_InlandDutyItems_InlandDutyAmount": 0.5,
             "QV_InlandDutyItems_Hectoliters": 0.0066, "QV_InlandDutyItems_Degree": 5}})"},
         {"doc ERP.CustomersSuppliers.Documents.Customers --key CustSupp=BAR01",
          R"({"lines": [{"Branch": "B2", "CompanyName": "Bar Centrale - Due"}]})"},
         RoadCompanies::AdvertisingCategory(),
         RoadCompanies::Unit("PZ"),
         {"doc ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "INSEGNA",
             "ERP_Item_Description": "Insegna luminosa", "ERP_Item_BaseUoM": "PZ",
             "ERP_Item_BasePrice": 50, "QV_AdvItems_IsAdvertising": true,
             "QV_AdvItems_Category": "FR"}})"}}};
    return company;
}

// The demo whose supplier BIRRIFICIO (with its commercial plan) delivers BIRRA66 in deposit
// crates counted by packs, BIRRA66 an excise good whose purchases of ACQ go into register B.
const Company& Purchases() {
    static const Company company{
        true,
        {{"doc Calicore.VodezAzeduvaz.Documents.VodezAzeduvazDefault", R"({"header": {
             "QV_PurchaseDefault_EmptyStorage": "VUOTI",
             "QV_PurchaseDefault_PacksUoMMoviment": true,
             "QV_PurchaseDefault_ContextDelivery": true, "QV_PurchaseDefault_ContextReturn": true,
             "QV_PurchaseDefault_DeliveryReason": "CONSV",
             "QV_PurchaseDefault_ReturnReason": "RESV"}})"},
         {"doc ERP.Items.Documents.ItemsSuppliers", R"({"header": {
             "ERP_ItemSuppliers_Item": "CASSA12", "ERP_ItemSuppliers_Supplier": "BIRRIFICIO",
             "QV_PurchaseEmpty_IsEmpty": true, "QV_PurchaseEmpty_DepositValue": 3,
             "QV_PurchaseEmpty_IsDeposit": true}})"},
         {"doc ERP.Items.Documents.ItemsSuppliers --key 'Item=BIRRA66&Supplier=BIRRIFICIO'",
          R"({"grid": "AssociazioneVuoti", "lines": [{"UoM": "CS", "Vuoto": "CASSA12"}]})"},
         {"doc Calicore.QVTeleAccise.Documents.ProtocolliRegistri", R"({"header": {
             "QV_Register_RegisterType": "B", "QV_Register_RegisterRef": "REGB",
             "QV_Register_FiscalPosition": 459866112},
             "lines": [{"AnnoFiscale": "2026", "NrProtocollo": "P-B", "RigaRegistro": 0}]})"},
         {"doc ERP.Inventory.Documents.InventoryReasons --key Reason=ACQ", R"({"header": {
             "QV_InlandDutyReason_UseRegister": true, "QV_InlandDutyReason_RegisterCharge": true,
             "QV_InlandDutyReason_RegisterType": "B"}})"},
         {"doc ERP.Items.Documents.Items --key Item=BIRRA66", R"({"header": {
             "QV_InlandDutyItems_IsInlandDuty": true, "QV_InlandDutyItems_Hectoliters": 0.0066,
             "QV_InlandDutyItems_Degree": 5, "QV_InlandDutyItems_Export": true}})"}}};
    return company;
}

const Company& ReturnsToSupplier() {
    static const Company company{false, RoadCompanies::Returns()};
    return company;
}

// The intra-EU supplier with an invoice-discount plan on BEER.
const Company& IntraEU() {
    static const Company company = [] {
        Company c{false, RoadCompanies::IntraEU()};
        c.masters.push_back({"run Calicore.DezudAreduvurodo.BatchDocuments.WizardCreaCommPlan",
                             R"({"pages": [{"header": {"Supplier": "EU",
            "InvoiceDiscount": true}}, {}, {}, {"grid": "WizardCommPlan", "lines": [
            {"Descrizione": "a", "DiscountValue": 10, "Startingdate": "2026-01-01"}]}]})"});
        return c;
    }();
    return company;
}

// The demo with the vehicle V1 and the weight of a case of BIRRA66.
const Company& Cargo() {
    static const Company company{true,
                                 {{"doc Calicore.RovirAdAvorov.Documents.Vehicles", R"({"header": {
             "VE_Vehicles_Vehicle": "V1", "VE_Vehicles_GrossWeight": 3500,
             "VE_Vehicles_GrossVolume": 10}})"},
                                  {"doc ERP.Items.Documents.Items --key Item=BIRRA66",
                                   R"({"lines": [{"row": 1, "GrossWeight": 9.5}]})"}}};
    return company;
}

const Company& Ead() {
    static const Company company{false, RoadCompanies::Ead()};
    return company;
}

// A sales document of `customer` (with its `reason` when given) holding `lines`, and
// `extra` keys after them.
std::string SaleDoc(const std::string& customer, const std::string& reason,
                    const std::string& lines, const std::string& extra = "") {
    std::string header = R"("ERP_SaleDoc_CustSupp": ")" + customer + "\"";
    if (!reason.empty()) header += R"(, "ERP_SaleDoc_InventoryReason": ")" + reason + "\"";
    return "{\"header\": {" + header + "}, \"lines\": [" + lines + "]" + extra + "}";
}
std::string LoanNote(const std::string& branch, const std::string& lines,
                     const std::string& extra = "") {
    return R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01", "ERP_SaleDoc_InventoryReason":
        "CONSC", "ERP_SaleDocShipping_Branch": ")" +
           branch + "\"}, \"lines\": [" + lines + "]" + extra + "}";
}
std::string LoanEntry(const std::string& branch, const std::string& lines) {
    return R"({"header": {"ERP_InventoryEntries_Reason": "INVC",
        "ERP_InventoryEntries_CustSupp": "BAR01", "QV_FreeLoanMovBranch_MovimenBranch": ")" +
           branch + "\"}, \"lines\": [" + lines + "]}";
}
std::string Purchase(const std::string& supplier, const std::string& lines,
                     const std::string& header = "") {
    return R"({"header": {"ERP_PurchaseDoc_Supplier": ")" + supplier + "\"" + header +
           "}, \"lines\": [" + lines + "]}";
}

constexpr const char* kBeer2 = R"({"Item": "BIRRA66", "Packs": 2})";
constexpr const char* kBeer5 = R"({"Item": "BIRRA66", "Packs": 5})";
constexpr const char* kWater3 = R"({"Item": "ACQUA1L", "Packs": 3})";
constexpr const char* kFridge = R"({"Item": "FRIGO", "Qty": 1, "SerialNo": "FR-0200"})";
constexpr const char* kFridge2 = R"({"Item": "FRIGO", "Qty": 1, "SerialNo": "FR-0201"})";
constexpr const char* kSign3 = R"({"Item": "INSEGNA", "NrColliAuto": false, "Qty": 3})";
constexpr const char* kSign5 = R"({"Item": "INSEGNA", "NrColliAuto": false, "Qty": 5})";
constexpr const char* kAcq = R"(, "ERP_PurchaseDoc_Reason": "ACQ")";
constexpr const char* kAcqLog =
    R"(, "ERP_PurchaseDoc_Reason": "ACQ", "ERP_PurchaseDoc_LogNo": "P1")";
constexpr const char* kBottles24 =
    R"({"Item": "BIRRA66", "UoM": "BT", "Packs": 2, "UnitValue": 1.2})";
constexpr const char* kBottles36 =
    R"({"Item": "BIRRA66", "UoM": "BT", "Packs": 3, "UnitValue": 1.2})";
constexpr const char* kCases2 =
    R"({"Item": "BIRRA66", "UoM": "CS", "NoOfPacks": 2, "UnitValue": 12})";
constexpr const char* kCases2At20 =
    R"({"Item": "BIRRA66", "UoM": "CS", "NoOfPacks": 2, "UnitValue": 20})";
constexpr const char* kWaterBought =
    R"({"Item": "ACQUA1L", "UoM": "BT", "Packs": 1, "UnitValue": 0.3})";
constexpr const char* kEUBeer5 = R"({"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10})";
constexpr const char* kEUBeer8 = R"({"Item": "BEER", "UoM": "CT", "Qty": 8, "UnitValue": 10})";
constexpr const char* kSupplierBeer5 =
    R"({"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10})";
constexpr const char* kSupplierBeer3 =
    R"({"Item": "BEER", "UoM": "CT", "Qty": 3, "UnitValue": 10})";

std::string EUInvoice(const char* line) {
    return std::string(
               R"({"header": {"ERP_PurchaseDoc_Supplier": "EU"}, "grid": "41119", "lines": [)") +
           line + "]}";
}
std::string SupplierReturn(const char* line) {
    return std::string(R"({"header": {"ERP_SaleDoc_CustSupp": "S1", "ERP_SaleDoc_InventoryReason":
        "RESO"}, "grid": "41969", "lines": [)") +
           line + "]}";
}

const std::vector<Command> kTwoNotes = {
    {Doc(kNotes), SaleDoc("BAR01", "VEN", kBeer2, R"(, "operations": {"Emissione": true})")},
    {Doc(kNotes), SaleDoc("BAR01", "VEN", kWater3)}};
const Command kLoanNote = {Doc(kNotes), LoanNote("B1", kFridge)};
const Command kCargoWizard = {"run Calicore.RovirAdAvorov.BatchDocuments.WizardCargoPlan",
                              R"({"pages": [{}, {"header": {"DataConsegna": "2026-03-10"}},
    {"grid": "WizardCargoPlanBody", "lines": [{"row": 1, "Automezzo": "V1"}]}, {}, {}]})"};

std::vector<Change> Changes() {
    const std::string removeRow1 = R"({"lines": [{"row": 1, "delete": true}]})";
    return {
        // Sales documents.
        {"NotePacks",
         &Sales(),
         {},
         Doc(kNotes),
         kNotes,
         "SaleDocId",
         SaleDoc("BAR01", "VEN", kBeer2),
         R"({"lines": [{"row": 1, "Packs": 5}]})",
         SaleDoc("BAR01", "VEN", kBeer5)},
        {"NoteLineAdded",
         &Sales(),
         {},
         Doc(kNotes),
         kNotes,
         "SaleDocId",
         SaleDoc("BAR01", "VEN", kBeer2),
         std::string(R"({"lines": [)") + kWater3 + "]}",
         SaleDoc("BAR01", "VEN", std::string(kBeer2) + ", " + kWater3)},
        {"NoteLineRemoved",
         &Sales(),
         {},
         Doc(kNotes),
         kNotes,
         "SaleDocId",
         SaleDoc("BAR01", "VEN", std::string(kBeer2) + ", " + kWater3),
         removeRow1,
         SaleDoc("BAR01", "VEN", kWater3)},
        {"NoteCustomerChanged",
         &Sales(),
         {},
         Doc(kNotes),
         kNotes,
         "SaleDocId",
         SaleDoc("BAR01", "VEN", kBeer2),
         R"({"header": {"ERP_SaleDoc_CustSupp": "ENO02"}})",
         SaleDoc("ENO02", "VEN", kBeer2)},
        {"NoteIssuedLater",
         &Sales(),
         {},
         Doc(kNotes),
         kNotes,
         "SaleDocId",
         SaleDoc("BAR01", "VEN", kBeer2, R"(, "operations": {"Emissione": false})"),
         R"({"operations": {"Emissione": true}})",
         SaleDoc("BAR01", "VEN", kBeer2)},
        {"NoteEmptiesReturned",
         &Sales(),
         {},
         Doc(kNotes),
         kNotes,
         "SaleDocId",
         SaleDoc("BAR01", "VEN", kBeer2, R"(, "commands": [{"grid": "Vuoti",
             "lines": [{"Vuoto": "CASSA12", "ManualReturnedQty": 3}]}])"),
         R"({"grid": "Vuoti", "lines": [{"row": 2, "ManualReturnedQty": 5}]})",
         SaleDoc("BAR01", "VEN", kBeer2, R"(, "commands": [{"grid": "Vuoti",
             "lines": [{"Vuoto": "CASSA12", "ManualReturnedQty": 5}]}])")},
        {"InvoicePrice",
         &Sales(),
         {},
         Doc(kInvoices),
         kInvoices,
         "SaleDocId",
         SaleDoc("BAR01", "", R"({"Item": "BIRRA66", "Packs": 2, "UnitValue": 1.5})"),
         R"({"lines": [{"row": 1, "UnitValue": 2}]})",
         SaleDoc("BAR01", "", R"({"Item": "BIRRA66", "Packs": 2, "UnitValue": 2})")},
        {"InvoiceAdvertisingQty",
         &Sales(),
         {},
         Doc(kInvoices),
         kInvoices,
         "SaleDocId",
         SaleDoc("BAR01", "", kSign3),
         R"({"lines": [{"row": 1, "Qty": 5}]})",
         SaleDoc("BAR01", "", kSign5)},
        {"InvoiceAdvertisingCustomerChanged",
         &Sales(),
         {},
         Doc(kInvoices),
         kInvoices,
         "SaleDocId",
         SaleDoc("BAR01", "", kSign3),
         R"({"header": {"ERP_SaleDoc_CustSupp": "ENO02"}})",
         SaleDoc("ENO02", "", kSign3)},
        {"InvoiceOfNotes", &Sales(), kTwoNotes, Doc(kInvoices), kInvoices, "SaleDocId",
         R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"},
             "load": {"finder": "ERP.Sales.LoadingForms.DNLoading", "documents": [1]}})",
         R"({"load": {"finder": "ERP.Sales.LoadingForms.DNLoading", "documents": [2]}})",
         R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"},
             "load": {"finder": "ERP.Sales.LoadingForms.DNLoading", "documents": [1, 2]}})"},
        {"ReturnPacks",
         &Sales(),
         {},
         Doc(kReturns),
         kReturns,
         "SaleDocId",
         SaleDoc("BAR01", "RESC", R"({"Item": "BIRRA66", "Packs": 1})"),
         R"({"lines": [{"row": 1, "Packs": 2}]})",
         SaleDoc("BAR01", "RESC", R"({"Item": "BIRRA66", "Packs": 2})")},
        {"CreditNoteCrates",
         &Sales(),
         {},
         Doc(kCreditNotes),
         kCreditNotes,
         "SaleDocId",
         SaleDoc("BAR01", "", R"({"Item": "BIRRA66", "Packs": 1})", R"(, "commands": [{"grid":
             "Vuoti", "lines": [{"Vuoto": "CASSA12", "ManualReturnedQty": 3}]}])"),
         R"({"lines": [{"row": 1, "Packs": 2}], "commands": [{"grid": "Vuoti",
             "lines": [{"row": 2, "ManualReturnedQty": 5}]}]})",
         SaleDoc("BAR01", "", R"({"Item": "BIRRA66", "Packs": 2})", R"(, "commands": [{"grid":
             "Vuoti", "lines": [{"Vuoto": "CASSA12", "ManualReturnedQty": 5}]}])")},
        // Loans, on notes and returns and on inventory entries.
        {"LoanNoteBranchChanged",
         &Sales(),
         {},
         Doc(kNotes),
         kNotes,
         "SaleDocId",
         LoanNote("B1", kFridge),
         R"({"header": {"ERP_SaleDocShipping_Branch": "B2"}})",
         LoanNote("B2", kFridge)},
        {"LoanNoteLineAdded",
         &Sales(),
         {},
         Doc(kNotes),
         kNotes,
         "SaleDocId",
         LoanNote("B1", kFridge),
         std::string(R"({"lines": [)") + kFridge2 + "]}",
         LoanNote("B1", std::string(kFridge) + ", " + kFridge2)},
        {"LoanNoteLineRemoved",
         &Sales(),
         {},
         Doc(kNotes),
         kNotes,
         "SaleDocId",
         LoanNote("B1", std::string(kFridge) + ", " + kFridge2),
         removeRow1,
         LoanNote("B1", kFridge2)},
        {"LoanNoteIssuedLater",
         &Sales(),
         {},
         Doc(kNotes),
         kNotes,
         "SaleDocId",
         LoanNote("B1", kFridge, R"(, "operations": {"Emissione": false})"),
         R"({"operations": {"Emissione": true}})",
         LoanNote("B1", kFridge)},
        {"LoanReturnWithoutTheLentGood",
         &Sales(),
         {kLoanNote},
         Doc(kReturns),
         kReturns,
         "SaleDocId",
         R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01", "ERP_SaleDoc_InventoryReason": "RESC",
             "ERP_SaleDoc_ReturnInventoryReason": "RESOC", "ERP_SaleDocShipping_Branch": "B1"},
             "lines": [{"Item": "FRIGO", "Qty": 1, "SerialNo": "FR-0200", "ReferenceDocId": 1},
                       {"Item": "BIRRA66", "Packs": 1}]})",
         removeRow1,
         R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01", "ERP_SaleDoc_InventoryReason": "RESC",
             "ERP_SaleDoc_ReturnInventoryReason": "RESOC", "ERP_SaleDocShipping_Branch": "B1"},
             "lines": [{"Item": "BIRRA66", "Packs": 1}]})"},
        {"LoanEntryQty",
         &Sales(),
         {},
         Doc(kEntries),
         kEntries,
         "EntryId",
         LoanEntry("B1", R"({"Item": "FRIGO", "Qty": 1})"),
         R"({"lines": [{"row": 1, "Qty": 2}]})",
         LoanEntry("B1", R"({"Item": "FRIGO", "Qty": 2})")},
        {"LoanEntryBranchChanged",
         &Sales(),
         {},
         Doc(kEntries),
         kEntries,
         "EntryId",
         LoanEntry("B1", R"({"Item": "FRIGO", "Qty": 1})"),
         R"({"header": {"QV_FreeLoanMovBranch_MovimenBranch": "B2"}})",
         LoanEntry("B2", R"({"Item": "FRIGO", "Qty": 1})")},
        // Purchase documents.
        {"BillPacks",
         &Purchases(),
         {},
         Doc(kBills),
         kBills,
         "PurchaseDocId",
         Purchase("BIRRIFICIO", kBottles24, kAcq),
         R"({"lines": [{"row": 1, "Packs": 3}]})",
         Purchase("BIRRIFICIO", kBottles36, kAcq),
         {},
         kCostsOfTheLatestSave},
        {"BillPrice",
         &Purchases(),
         {},
         Doc(kBills),
         kBills,
         "PurchaseDocId",
         Purchase("BIRRIFICIO", kBottles24, kAcq),
         R"({"lines": [{"row": 1, "UnitValue": 1.5}]})",
         Purchase("BIRRIFICIO", R"({"Item": "BIRRA66", "UoM": "BT", "Packs": 2, "UnitValue": 1.5})",
                  kAcq),
         {},
         kCostsOfTheLatestSave},
        {"BillUnit",
         &Purchases(),
         {},
         Doc(kBills),
         kBills,
         "PurchaseDocId",
         Purchase("BIRRIFICIO", kBottles24, kAcq),
         R"({"lines": [{"row": 1, "UoM": "CS", "Packs": 2, "UnitValue": 12}]})",
         Purchase("BIRRIFICIO", R"({"Item": "BIRRA66", "UoM": "CS", "Packs": 2, "UnitValue": 12})",
                  kAcq),
         {},
         kCostsOfTheLatestSave},
        {"BillLineAdded",
         &Purchases(),
         {},
         Doc(kBills),
         kBills,
         "PurchaseDocId",
         Purchase("BIRRIFICIO", kBottles24, kAcq),
         std::string(R"({"lines": [)") + kWaterBought + "]}",
         Purchase("BIRRIFICIO", std::string(kBottles24) + ", " + kWaterBought, kAcq),
         {},
         kCostsOfTheLatestSave},
        {"BillLineRemoved",
         &Purchases(),
         {},
         Doc(kBills),
         kBills,
         "PurchaseDocId",
         Purchase("BIRRIFICIO", std::string(kWaterBought) + ", " + kBottles24, kAcq),
         removeRow1,
         Purchase("BIRRIFICIO", kBottles24, kAcq),
         {},
         Joined({kCostsOfTheLatestSave, kCostsKeptByTheChange, kPurchaseLineNumbers})},
        {"PurchaseInvoicePrice",
         &Purchases(),
         {},
         Doc(kPurchaseInvoices),
         kPurchaseInvoices,
         "PurchaseDocId",
         Purchase("BIRRIFICIO", kCases2, kAcqLog),
         R"({"lines": [{"row": 1, "UnitValue": 20}]})",
         Purchase("BIRRIFICIO", kCases2At20, kAcqLog),
         {},
         kCostsOfTheLatestSave},
        {"PurchaseInvoiceOfBills",
         &Purchases(),
         {{Doc(kBills), Purchase("BIRRIFICIO", kBottles24, kAcq)},
          {Doc(kBills), Purchase("BIRRIFICIO", kWaterBought, kAcq)}},
         Doc(kPurchaseInvoices),
         kPurchaseInvoices,
         "PurchaseDocId",
         R"({"header": {"ERP_PurchaseDoc_Supplier": "BIRRIFICIO", "ERP_PurchaseDoc_LogNo": "P1"},
             "load": {"finder": "ERP.Purchases.LoadingForms.BillOfLadingToInvoiceLoading",
                      "documents": [1]}})",
         R"({"load": {"finder": "ERP.Purchases.LoadingForms.BillOfLadingToInvoiceLoading",
                      "documents": [2]}})",
         R"({"header": {"ERP_PurchaseDoc_Supplier": "BIRRIFICIO", "ERP_PurchaseDoc_LogNo": "P1"},
             "load": {"finder": "ERP.Purchases.LoadingForms.BillOfLadingToInvoiceLoading",
                      "documents": [1, 2]}})",
         {},
         Joined({kCostsOfTheLatestSave, kCostsKeptByTheChange})},
        {"PurchaseCreditNotePacks",
         &Purchases(),
         {},
         Doc(kPurchaseCreditNotes),
         kPurchaseCreditNotes,
         "PurchaseDocId",
         Purchase("BIRRIFICIO", kCases2, kAcqLog),
         R"({"lines": [{"row": 1, "NoOfPacks": 1}]})",
         Purchase("BIRRIFICIO", R"({"Item": "BIRRA66", "UoM": "CS", "NoOfPacks": 1,
             "UnitValue": 12})",
                  kAcqLog),
         {},
         kCostsOfTheLatestSave},
        {"ReturnToSupplierQty",
         &ReturnsToSupplier(),
         {},
         Doc(kReturnsToSupplier),
         kReturnsToSupplier,
         "SaleDocId",
         SupplierReturn(kSupplierBeer5),
         R"({"grid": "41969", "lines": [{"row": 1, "Qty": 3}]})",
         SupplierReturn(kSupplierBeer3)},
        {"IntraEUInvoiceQty",
         &IntraEU(),
         {},
         Doc(kPurchaseInvoices),
         kPurchaseInvoices,
         "PurchaseDocId",
         EUInvoice(kEUBeer5),
         R"({"grid": "41119", "lines": [{"row": 1, "Qty": 8}]})",
         EUInvoice(kEUBeer8),
         {},
         kCostsOfTheLatestSave},
        // A sale order a cargo plan carries: the plan's line follows the order; the order
        // cannot be deleted while the plan names it.
        {"PlannedOrderPacks",
         &Cargo(),
         {},
         Doc(kOrders),
         kOrders,
         "SaleOrdId",
         R"({"header": {"ERP_SalesOrder_CustSupp": "BAR01"},
             "lines": [{"Item": "BIRRA66", "Packs": 10}]})",
         R"({"lines": [{"row": 1, "Packs": 12}]})",
         R"({"header": {"ERP_SalesOrder_CustSupp": "BAR01"},
             "lines": [{"Item": "BIRRA66", "Packs": 12}]})",
         {kCargoWizard},
         {},
         Deletion::Refused},
        // An e-AD imported from its IE801.
        {"EadStreetNumber",
         &Ead(),
         {},
         "ead import --file '{folder}/IE801.xml'",
         kEads,
         "DocId",
         R"({"header": {"DAA_Destinazione_NrCivicoDestinazione": "7"}})",
         R"({"header": {"DAA_Destinazione_NrCivicoDestinazione": "9"}})",
         R"({"header": {"DAA_Destinazione_NrCivicoDestinazione": "9"}})"},
    };
}

class EditRoadsTest : public EditRoads, public ::testing::WithParamInterface<Change> {
protected:
    void SetUp() override {
        EditRoads::SetUp();
        ASSERT_NO_FATAL_FAILURE(Prepare(GetParam()));
    }
};

TEST_P(EditRoadsTest, AChangeLeavesTheCompanyAsEnteringItSo) {
    ChangeLeavesTheCompanyAsEnteringItSo(GetParam());
}

TEST_P(EditRoadsTest, ADeletionLeavesTheCompanyAsNeverEntered) {
    DeletionLeavesTheCompanyAsNeverEntered(GetParam());
}

TEST_P(EditRoadsTest, AChangeKilledAtAnyCommitLeavesAOrB) {
    ChangeKilledAtAnyCommitLeavesAOrB(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Changes, EditRoadsTest, ::testing::ValuesIn(Changes()),
                         [](const auto& info) { return info.param.name; });

}  // namespace edit_roads
