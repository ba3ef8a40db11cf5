// The second write of every document that posts or writes rows elsewhere, walked through
// calicore with every library loaded, case by case (see EditRoads.h for what each walk holds).
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "EditRoads.h"
#include "RoadCompanies.h"
#include "qvserver/salesaddons/SaveAddedReads.h"
#include "vodezazeduvaz/purchasesaddons/SaveAddedReads.h"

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
constexpr const char* kQuotations = "ERP.Sales.Documents.CustQuota";
constexpr const char* kPurchaseOrders = "ERP.Purchases.Documents.PurchaseOrder";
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
    static const Company company = [] {
        std::vector<Command> masters = RoadCompanies::DemoPurchaseEmpties("3", false);
        masters.push_back({"doc ERP.Items.Documents.Items --key Item=BIRRA66", R"({"header": {
             "QV_InlandDutyItems_IsInlandDuty": true, "QV_InlandDutyItems_Hectoliters": 0.0066,
             "QV_InlandDutyItems_Degree": 5, "QV_InlandDutyItems_Export": true}})"});
        return Company{true, masters};
    }();
    return company;
}

const Company& ReturnsToSupplier() {
    static const Company company{false, RoadCompanies::Returns()};
    return company;
}

// The sales company whose invoices write their deposit line (item CAUZIONE) and add a stamp
// duty of 2.00 on a deposit total above 5.00.
const Company& Deposits() {
    static const Company company = [] {
        Company c = Sales();
        c.masters.push_back({"doc ERP.Items.Documents.Items", R"({"header": {
            "ERP_Item_Item": "CAUZIONE", "ERP_Item_Description": "Cauzione vuoti",
            "ERP_Item_BaseUoM": "NR"}})"});
        c.masters.push_back({"doc Calicore.QVServer.Documents.CalicoreDefault --key Default_Id=1",
                             R"({"header": {"QV_SaleDefault_AutomaticDeposit": true,
            "QV_SaleDefault_DepositItem": "CAUZIONE", "QV_SaleDefault_DisableMsgDeposit": true,
            "QV_SaleDefault_CalcDepositStamps": true, "QV_SaleDefault_DepositStampsCharges": 2,
            "QV_SaleDefault_CreditAmount": 5}})"});
        return c;
    }();
    return company;
}

// The sales company that refuses returns above the customer's crates, with BAR01's branch B2
// B3 keeping its crates in a storage of its own (FIL1); BAR01 holds the 2 crates of a note.
const Company& ReturnsChecked() {
    static const Company company = [] {
        Company c = Sales();
        c.masters.push_back({"doc ERP.Inventory.Documents.Storages",
                             R"({"header": {"ERP_Storages_Storage": "FIL1"}})"});
        c.masters.push_back({"doc Calicore.QVServer.Documents.CalicoreDefault --key Default_Id=1",
                             R"({"header": {"QV_SaleDefault_PostBookInvReturn": true,
            "QV_SaleDefault_IsBranchStorage": true}})"});
        // The branch's storage is a column of the customer while storages go by branch.
        c.masters.push_back({"doc ERP.CustomersSuppliers.Documents.Customers --key CustSupp=BAR01",
                             R"({"lines": [{"Branch": "B3", "CompanyName": "Bar Centrale - Tre",
            "Storage": "FIL1"}]})"});
        c.masters.push_back({"doc ERP.Sales.Documents.DeliveryNotes", R"({"header": {
            "ERP_SaleDoc_CustSupp": "BAR01", "ERP_SaleDoc_InventoryReason": "VEN"},
            "lines": [{"Item": "BIRRA66", "Packs": 2}]})"});
        return c;
    }();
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

// Two national suppliers of BEER that differ only in their commercial plan: S1 grants 10% on
// the invoice until 15 March and 5% from the 16th, and 0.50 a bottle administratively, which it
// settles by credit note; S2 grants nothing.
const Company& PlanSuppliers() {
    static const Company company{
        false,
        {RoadCompanies::Unit("BT"),
         {"doc ERP.Inventory.Documents.InventoryReasons",
          R"({"header": {"ERP_InventoryReasons_Reason": "RESO"}})"},
         {"doc ERP.CustomersSuppliers.Documents.Suppliers", R"({"header": {
             "ERP_CustSupp_CustSupp": "S1", "ERP_CustSupp_CompanyName": "Birrificio",
             "QV_SuppCommPlan_IsCreditNote": true}})"},
         {"doc ERP.CustomersSuppliers.Documents.Suppliers", R"({"header": {
             "ERP_CustSupp_CustSupp": "S2", "ERP_CustSupp_CompanyName": "Grossista"}})"},
         {"doc ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "BEER",
             "ERP_Item_Description": "Birra", "ERP_Item_BaseUoM": "BT",
             "ERP_Item_HasSuppliers": true}})"},
         {"doc ERP.Items.Documents.ItemsSuppliers", R"({"header": {
             "ERP_ItemSuppliers_Item": "BEER", "ERP_ItemSuppliers_Supplier": "S1"},
             "commands": [{"grid": "ItemSuppDiscounts", "lines": [
                 {"Descrizione": "inverno", "DiscountValue": 10, "Startingdate": "2026-01-01",
                  "Endingdate": "2026-03-15"},
                 {"Descrizione": "primavera", "DiscountValue": 5, "Startingdate": "2026-03-16"}]},
              {"grid": "ItemSuppAdminDiscounts", "lines": [{"Descrizione": "premio",
                 "DiscountType": 459800576, "DiscountValue": 0.5,
                 "Startingdate": "2026-01-01"}]}]})"},
         {"doc ERP.Items.Documents.ItemsSuppliers", R"({"header": {
             "ERP_ItemSuppliers_Item": "BEER", "ERP_ItemSuppliers_Supplier": "S2"}})"},
         {"doc Calicore.QVServer.Documents.CalicoreDefault", "{}"}}};
    return company;
}

// The plan company with its fiscal years 2026 and 2027 opened: S1's plan lines are of 2026.
const Company& PlanSuppliersNewYear() {
    static const Company company = [] {
        Company c = PlanSuppliers();
        for (const char* year : {"2026", "2027"})
            c.masters.push_back(
                {"doc ERP.Company.Documents.FiscalYears",
                 std::string(R"({"header": {"ERP_CompanyFiscalYears_FiscalYear": )") + year +
                     "}}"});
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

// The sales company where BAR01 has values of its own for the crate CASSA12 (its deposit
// 2.50 against the crate's 3.00): the empties rows of a document of BAR01 take BAR01's.
const Company& OwnCrateValues() {
    static const Company company = [] {
        Company c = Sales();
        c.masters.push_back({"doc ERP.Items.Documents.ItemsCustomers", R"({"header": {
            "ERP_ItemCustomers_Item": "CASSA12", "ERP_ItemCustomers_Customer": "BAR01",
            "QV_EmptyCustomer_IsActiveInfo": true, "QV_EmptyCustomer_DepositValue": 2.5,
            "QV_EmptyCustomer_MarketListValue": 1.25}})"});
        return c;
    }();
    return company;
}

// The cargo company with a second vehicle V2.
const Company& CargoTwoVehicles() {
    static const Company company = [] {
        Company c = Cargo();
        c.masters.push_back({"doc Calicore.RovirAdAvorov.Documents.Vehicles", R"({"header": {
             "VE_Vehicles_Vehicle": "V2", "VE_Vehicles_GrossWeight": 3500,
             "VE_Vehicles_GrossVolume": 10}})"});
        return c;
    }();
    return company;
}

// The demo where BAR01 and ENO02 each bought 20 cases of BIRRA66 under a budget of 0.10 a bottle
// above 10, with the item, payment terms and template the end-of-year budget's credit notes take.
const Company& Budget() {
    static const Company company = [] {
        Company c{true, {}};
        for (const char* customer : {"BAR01", "ENO02"}) {
            c.masters.push_back(
                {std::string("doc ERP.CustomersSuppliers.Documents.Customers --key CustSupp=") +
                     customer,
                 R"({"grid": "CustomerBudget", "lines": [{"Massimale": 10, "ScontoValore": 0.1}]})"});
            c.masters.push_back({"doc ERP.Sales.Documents.Invoice",
                                 std::string(R"({"header": {"ERP_SaleDoc_CustSupp": ")") +
                                     customer +
                                     R"("}, "lines": [{"Item": "BIRRA66", "Packs": 20}]})"});
        }
        const std::vector<Command> budget = RoadCompanies::BudgetCreditNotes();
        c.masters.insert(c.masters.end(), budget.begin(), budget.end());
        return c;
    }();
    return company;
}

const Company& Ead() {
    static const Company company{false, RoadCompanies::Ead()};
    return company;
}

// The end-of-year budget of 2026 run for `customer` alone, its row ticked and its credit note made.
std::string BudgetRun(const std::string& customer) {
    return R"({"pages": [{"header": {"year": 2026, "CustomerSel": true, "FromCustomer": ")" +
           customer + R"(", "ToCustomer": ")" + customer + R"("}},
        {"grid": "BudgetBody", "lines": [{"row": 1, "Sel.": true}]},
        {"header": {"GeneraDoc": true}}]})";
}
// A cargo plan by hand: `vehicle` carrying the lines at `positions` of order 1.
Command HandPlan(const std::string& vehicle, const std::vector<int>& positions) {
    std::string lines;
    for (const int position : positions)
        lines += (lines.empty() ? "" : ", ") + std::string(R"({"NROrdine": "1", "Position": )") +
                 std::to_string(position) + "}";
    return {"doc Calicore.RovirAdAvorov.Documents.CargoPlan",
            R"({"header": {"CP_CargoPlan_Vehicle": ")" + vehicle +
                R"(", "CP_CargoPlan_DeliveryDate": "2026-03-12"}, "lines": [)" + lines + "]}"};
}
std::string Order(const std::string& lines) {
    return R"({"header": {"ERP_SalesOrder_CustSupp": "BAR01"}, "lines": [)" + lines + "]}";
}

// A sales document of `customer` (with its `reason` when given) holding `lines`, and
// `extra` keys after them.
std::string SaleDoc(const std::string& customer, const std::string& reason,
                    const std::string& lines, const std::string& extra = "") {
    std::string header = R"("ERP_SaleDoc_CustSupp": ")" + customer + "\"";
    if (!reason.empty()) header += R"(, "ERP_SaleDoc_InventoryReason": ")" + reason + "\"";
    return "{\"header\": {" + header + "}, \"lines\": [" + lines + "]" + extra + "}";
}
std::string Order(const std::string& customer, const std::string& lines) {
    return R"({"header": {"ERP_SalesOrder_CustSupp": ")" + customer + "\"}, \"lines\": [" + lines +
           "]}";
}
std::string Quotation(const std::string& customer, const std::string& lines) {
    return R"({"header": {"ERP_CustQuotas_CustSupp": ")" + customer + "\"}, \"lines\": [" + lines +
           "]}";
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

// A document moved to another supplier leaves the former supplier's last cost of the item as
// its latest save wrote it, as an edit that takes the item's line away does.
const std::vector<Allowed> kFormerSupplierCost = {};
// The account the posting gave a line while the document posted to the accounts stays when it
// no longer does: the user types a line's account as well, and the host cannot tell the two
// apart.
const std::vector<Allowed> kLineAccountGiven = {{"ERP_PurchaseDocDetail", "Account",
                                                 "a line's account, once given, is the line's",
                                                 Compared::Change}};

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
constexpr const char* kCases5 =
    R"({"Item": "BIRRA66", "UoM": "CS", "NoOfPacks": 5, "UnitValue": 12})";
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

// BEER of a national supplier NAT and of an intra-EU one EU, each with its own crate values.
const Company& TwoSuppliers() {
    static const Company company{false, RoadCompanies::TwoSuppliers()};
    return company;
}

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

constexpr const char* kCrateReturnedByHand = R"(, "commands": [{"grid": "Vuoti",
    "lines": [{"Vuoto": "CASSA12", "ManualReturnedQty": 1}]}])";
constexpr const char* kCrateValueTyped = R"(, "commands": [{"grid": "Vuoti",
    "lines": [{"Vuoto": "CASSA12", "ManualReturnedQty": 1, "Val.Cauzionale": 4}]}])";

const std::vector<Command> kTwoNotes = {
    {Doc(kNotes), SaleDoc("BAR01", "VEN", kBeer2, R"(, "operations": {"Emissione": true})")},
    {Doc(kNotes), SaleDoc("BAR01", "VEN", kWater3)}};
// The first note takes back a crate on its beer's row and a crate of water by hand.
const std::vector<Command> kTwoNotesWithCrates = {
    {Doc(kNotes), SaleDoc("BAR01", "VEN", kBeer2, R"(, "commands": [{"grid": "Vuoti",
         "lines": [{"row": 1, "ManualReturnedQty": 1}, {"Vuoto": "CASSA6",
         "ManualReturnedQty": 1}]}])")},
    {Doc(kNotes), SaleDoc("BAR01", "VEN", kBeer5)}};
const Command kLoanNote = {Doc(kNotes), LoanNote("B1", kFridge)};
const Command kCargoWizard = {"run Calicore.RovirAdAvorov.BatchDocuments.WizardCargoPlan",
                              R"({"pages": [{}, {"header": {"DataConsegna": "2026-03-10"}},
    {"grid": "WizardCargoPlanBody", "lines": [{"row": 1, "Automezzo": "V1"}]}, {}, {}]})"};

// The sales parameters' `fields` changed.
Command SalesParameters(const std::string& fields) {
    return {"doc Calicore.QVServer.Documents.CalicoreDefault --key Default_Id=1",
            "{\"header\": {" + fields + "}}"};
}
// Crates a note takes back by hand.
constexpr const char* kTwoCratesBack = R"(, "commands": [{"grid": "Vuoti",
    "lines": [{"Vuoto": "CASSA12", "ManualReturnedQty": 2}]}])";
constexpr const char* kThreeCratesBack = R"(, "commands": [{"grid": "Vuoti",
    "lines": [{"Vuoto": "CASSA12", "ManualReturnedQty": 3}]}])";

// Five cases of BEER of `supplier`, in its crates; the goods moved by ACQ.
std::string SupplierPurchase(const std::string& supplier) {
    return R"({"header": {"ERP_PurchaseDoc_Supplier": ")" + supplier +
           R"(", "ERP_PurchaseDoc_Reason": "ACQ", "ERP_PurchaseDoc_LogNo": "P1"}, "grid": "41119",
       "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}]})";
}
// 2 cases, or the same 24 bottles, of BEER bought of `supplier` on the document whose lines
// are in `grid`, in the supplier's crates.
std::string BeerBoughtIn(const std::string& supplier, const std::string& grid, bool cases) {
    return R"({"header": {"ERP_PurchaseDoc_Supplier": ")" + supplier +
           R"(", "ERP_PurchaseDoc_Reason": "ACQ", "ERP_PurchaseDoc_LogNo": "P1"}, "grid": ")" +
           grid + R"(", "lines": [)" +
           (cases ? R"({"Item": "BEER", "UoM": "CT", "Qty": 2, "UnitValue": 14.4})"
                  : R"({"Item": "BEER", "UoM": "BT", "Qty": 24, "UnitValue": 1.2})") +
           "]}";
}
// The company of NAT and EU whose purchase invoices write their deposit line, with the keg KEG
// each supplier takes back at a deposit of its own, and the box BOX NAT alone takes back.
const Company& TwoSuppliersDeposits() {
    static const Company company = [] {
        Company c = TwoSuppliers();
        c.masters.insert(
            c.masters.end(),
            {{"doc ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "CAUZIONE",
                "ERP_Item_Description": "Cauzione vuoti", "ERP_Item_BaseUoM": "BT"}})"},
             {"doc ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "KEG",
                "ERP_Item_Description": "Fusto", "ERP_Item_HasSuppliers": true}})"},
             {"doc ERP.Items.Documents.ItemsSuppliers", R"({"header": {"ERP_ItemSuppliers_Item":
                "KEG", "ERP_ItemSuppliers_Supplier": "NAT", "QV_PurchaseEmpty_IsEmpty": true,
                "QV_PurchaseEmpty_IsDeposit": true, "QV_PurchaseEmpty_DepositValue": 10}})"},
             {"doc ERP.Items.Documents.ItemsSuppliers", R"({"header": {"ERP_ItemSuppliers_Item":
                "KEG", "ERP_ItemSuppliers_Supplier": "EU", "QV_PurchaseEmpty_IsEmpty": true,
                "QV_PurchaseEmpty_IsDeposit": true, "QV_PurchaseEmpty_DepositValue": 12}})"},
             {"doc ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "BOX",
                "ERP_Item_Description": "Scatola", "ERP_Item_HasSuppliers": true}})"},
             {"doc ERP.Items.Documents.ItemsSuppliers", R"({"header": {"ERP_ItemSuppliers_Item":
                "BOX", "ERP_ItemSuppliers_Supplier": "NAT", "QV_PurchaseEmpty_IsEmpty": true,
                "QV_PurchaseEmpty_DepositValue": 1}})"},
             {"doc Calicore.VodezAzeduvaz.Documents.VodezAzeduvazDefault --key Default_Id=1",
              R"({"header": {"QV_PurchaseDefault_AutomaticDeposit": true,
                "QV_PurchaseDefault_DepositItem": "CAUZIONE",
                "QV_PurchaseDefault_DisableMsgDeposit": true}})"}});
        return c;
    }();
    return company;
}
// Five cases of BEER of `supplier` logged as `log`, and the rows typed by hand in its empties
// grid: two crates taken back at the crate's value, a keg at a deposit typed (15.00).
std::string ManualRowsPurchase(const std::string& supplier, const std::string& log = "P1",
                               const std::string& more = "") {
    return R"({"header": {"ERP_PurchaseDoc_Supplier": ")" + supplier +
           R"(", "ERP_PurchaseDoc_Reason": "ACQ", "ERP_PurchaseDoc_LogNo": ")" + log +
           R"("}, "grid": "41119",
       "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}],
       "commands": [{"grid": "VodezAzeduvaz", "lines": [
           {"Vuoto": "CRATE", "ManualReturnedQty": 2},
           {"Vuoto": "KEG", "ManualDeliveredQty": 1, "Val.Cauzionale": 15})" +
           more + "]}]}";
}
constexpr const char* kBoxByHand = R"(, {"Vuoto": "BOX", "ManualReturnedQty": 4})";
constexpr const char* kBeerInBottles =
    R"({"lines": [{"row": 1, "UoM": "BT", "Qty": 24, "UnitValue": 1.2}]})";
std::string ReturnTo(const std::string& supplier) {
    return R"({"header": {"ERP_SaleDoc_CustSupp": ")" + supplier +
           R"(", "ERP_SaleDoc_InventoryReason": "RESO"}, "grid": "41969",
       "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}]})";
}

// An invoice of 2 cases of BIRRA66 (deposit 6.00, stamp duty due) changed to 5 cases after
// `between` changed what duty is due.
Change StampChange(const char* name, const Command& between) {
    return {name,
            &Deposits(),
            {},
            Doc(kInvoices),
            kInvoices,
            "SaleDocId",
            SaleDoc("BAR01", "", kBeer2),
            R"({"lines": [{"row": 1, "Packs": 5}]})",
            SaleDoc("BAR01", "", kBeer5),
            {},
            {},
            Deletion::Removes,
            {between}};
}

// A note changed by `edit` into one that takes crates back from a balance that does not hold
// them: refused, as entering it so is.
Change ReturnRefused(const char* name, const std::string& a, const std::string& edit,
                     const std::string& b) {
    return {name, &ReturnsChecked(), {}, Doc(kNotes), kNotes, "SaleDocId", a, edit, b, {},
            {},   Deletion::Removes, {}, true};
}

// 24 bottles of BEER at 1.20 of `supplier`, dated `date`, on the purchase document whose header
// columns start with `table`, its lines in the grid `grid` (the default one when empty).
std::string PlanPurchase(const std::string& table, const std::string& dateColumn,
                         const std::string& supplierColumn, const std::string& grid,
                         const std::string& supplier, const std::string& date,
                         const std::string& line = "") {
    const std::string beer =
        line.empty() ? R"({"Item": "BEER", "UoM": "BT", "Qty": 24, "UnitValue": 1.2})" : line;
    return R"({"header": {")" + table + supplierColumn + R"(": ")" + supplier + R"(", ")" + table +
           dateColumn + R"(": ")" + date + "\"" +
           (table == "ERP_SaleDoc_" ? R"(, "ERP_SaleDoc_InventoryReason": "RESO")" : "") + "}" +
           (grid.empty() ? "" : R"(, "grid": ")" + grid + "\"") + R"(, "lines": [)" + beer + "]}";
}
std::string PlanBill(const std::string& supplier, const std::string& date = "2026-03-10",
                     const std::string& line = "") {
    return PlanPurchase("ERP_PurchaseDoc_", "DocumentDate", "Supplier", "", supplier, date, line);
}
std::string PlanReturn(const std::string& supplier) {
    return PlanPurchase("ERP_SaleDoc_", "DocumentDate", "CustSupp", "41969", supplier,
                        "2026-03-10");
}
std::string PlanOrder(const std::string& supplier, const std::string& date = "2026-03-10") {
    return PlanPurchase("ERP_PurchaseOrder_", "OrderDate", "Supplier", "40767", supplier, date);
}
// An order of `supplier` whose first line is bought of S3, as a person typed it.
std::string TypedSupplierOrder(const std::string& supplier) {
    return R"({"header": {"ERP_PurchaseOrder_Supplier": ")" + supplier +
           R"("}, "grid": "40767", "lines": [
        {"Item": "BEER", "UoM": "BT", "Qty": 24, "UnitValue": 1.2, "Supplier": "S3"},
        {"Item": "BEER", "UoM": "BT", "Qty": 12, "UnitValue": 1.2}]})";
}
// A bill's line whose invoice discount a person typed: 7% in place of the plan's.
std::string TypedBill(const std::string& supplier, bool planShown) {
    const std::string line =
        R"({"Item": "BEER", "UoM": "BT", "Qty": 24, "UnitValue": 1.2,
        "dblclick": "InvoiceDiscount"}], "commands": [{"grid": "PurchaseDiscounts", "lines": [)" +
        std::string(planShown ? R"({"row": 1, "DiscountValue": 7})" : R"({"DiscountValue": 7})") +
        R"(]}, "AggiornaSconto")";
    return PlanBill(supplier, "2026-03-10", line);
}

// A note of BAR01 dated `date` holding `packs` cases of beer.
std::string DatedNote(const std::string& date, int packs) {
    return R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01", "ERP_SaleDoc_InventoryReason": "VEN",
        "ERP_SaleDoc_DocumentDate": ")" +
           date + R"("}, "lines": [{"Item": "BIRRA66", "Packs": )" + std::to_string(packs) + "}]}";
}
// The demo with 2027 opened.
const Company& NewYearOpen() {
    static const Company company{true,
                                 {{"doc ERP.Company.Documents.FiscalYears",
                                   R"({"header": {"ERP_CompanyFiscalYears_FiscalYear": 2027}})"}}};
    return company;
}
// The demo with 2027 opened and a note of 2 January 2027 to BAR01: a note of the old year
// changed once the new one is open carries its change into the new year's balances.
const Company& YearEnd() {
    static const Company company{true,
                                 {{"doc ERP.Company.Documents.FiscalYears",
                                   R"({"header": {"ERP_CompanyFiscalYears_FiscalYear": 2027}})"},
                                  {Doc(kNotes), DatedNote("2027-01-02", 1)}}};
    return company;
}

// The demo whose BIRRA66 carries its tax-stamp type and cut, with the stamp register X of 2026
// and the reason STA that moves stamps in it.
const Company& Stamps() {
    static const Company company{true, RoadCompanies::StampRegister("P-X")};
    return company;
}

// The customs run of 10 March, its file written in the test's folder: it numbers and sends the
// stamped lines of the day.
const std::vector<Command> kCustomsRun = {
    {"doc Calicore.QVTeleAccise.Documents.TeleAcciseDefault", R"({"header": {
        "QV_TeleAcciseDefault_OfficeCode": "ITUF1234", "QV_TeleAcciseDefault_CodeUA": "UA01",
        "QV_TeleAcciseDefault_BranchProgressive": "1", "QV_TeleAcciseDefault_DutyRepository":
        "IT00DEP00001", "QV_TeleAcciseDefault_AnhydrousUM": "LA",
        "QV_TeleAcciseDefault_HydrateUM": "LI", "QV_TeleAcciseDefault_PathFile": "{folder}"}})"},
    {"run Calicore.QVTeleAccise.BatchDocuments.ExportDogana", "{}"}};

// An instalment of 50.00 due on 30 April typed on a new invoice.
constexpr const char* kTypedInstalment = R"(, "commands": [{"grid": "16630", "lines": [
    {"DueDate": "2026-04-30", "Amount": 50}]}])";

// A purchase invoice of BIRRIFICIO holding `line`, its instalment typed as on a sales invoice.
std::string TypedPurchase(const std::string& line) {
    return R"({"header": {"ERP_PurchaseDoc_Supplier": "BIRRIFICIO", "ERP_PurchaseDoc_Reason": "ACQ",
        "ERP_PurchaseDoc_LogNo": "P1"}, "lines": [)" +
           line + R"(], "commands": [{"grid": "13180", "lines": [
        {"DueDate": "2026-04-30", "Amount": 50}]}]})";
}

// An entry of stamps of STA with the line `line`.
std::string StampEntry(const std::string& line) {
    return R"({"header": {"ERP_InventoryEntries_Reason": "STA",
        "ERP_InventoryEntries_StoragePhase1": "SEDE"}, "lines": [)" +
           line + "]}";
}
// The purchase parameters' `fields` changed.
Command PurchaseParameters(const std::string& fields) {
    return {"doc Calicore.VodezAzeduvaz.Documents.VodezAzeduvazDefault --key Default_Id=1",
            "{\"header\": {" + fields + "}}"};
}

// The purchase company whose invoices write their deposit line (item CAUZIONE) and add a stamp
// charge of 2.00 on a deposit total above 5.00.
const Company& PurchaseDeposits() {
    static const Company company = [] {
        Company c = Purchases();
        c.masters.push_back({"doc ERP.Items.Documents.Items", R"({"header": {
            "ERP_Item_Item": "CAUZIONE", "ERP_Item_Description": "Cauzione vuoti",
            "ERP_Item_BaseUoM": "NR"}})"});
        c.masters.push_back(PurchaseParameters(R"("QV_PurchaseDefault_AutomaticDeposit": true,
            "QV_PurchaseDefault_DepositItem": "CAUZIONE", "QV_PurchaseDefault_DisableMsgDeposit":
            true, "QV_PurchaseDefault_CalcDepositStamps": true,
            "QV_PurchaseDefault_DepositStampsCharges": 2, "QV_PurchaseDefault_CreditAmount": 5)"));
        return c;
    }();
    return company;
}

// A purchase invoice of 2 cases of BIRRA66 (deposit 6.00, stamp charge due) changed to 5 cases
// after `between` changed what charge is due.
Change PurchaseStampChange(const char* name, const Command& between,
                           const std::vector<Allowed>& allowed = kCostsOfTheLatestSave) {
    return Change{.name = name,
                  .company = &PurchaseDeposits(),
                  .before = {},
                  .enter = Doc(kPurchaseInvoices),
                  .document = kPurchaseInvoices,
                  .key = "PurchaseDocId",
                  .a = Purchase("BIRRIFICIO", kCases2, kAcqLog),
                  .edit = R"({"lines": [{"row": 1, "NoOfPacks": 5}]})",
                  .b = Purchase("BIRRIFICIO", kCases5, kAcqLog),
                  .allowed = allowed,
                  .between = {between}};
}

// A description line: an order's grid of empties is not rebuilt once the order is delivered, so
// the line an order loses there carries no crates.
constexpr const char* kMorningDelivery =
    R"({"LineType": 3538948, "Description": "Consegna al mattino"})";
// A purchase order of BIRRIFICIO holding `lines`, and the bill of lading loaded from it.
std::string PurchaseOrderOf(const std::string& lines) {
    return R"({"header": {"ERP_PurchaseOrder_Supplier": "BIRRIFICIO"}, "grid": "40767",
        "lines": [)" +
           lines + "]}";
}
const Command kBillOfOrder = {Doc(kBills), R"({"header": {"ERP_PurchaseDoc_Supplier":
    "BIRRIFICIO", "ERP_PurchaseDoc_Reason": "ACQ"}, "load": {"finder":
    "ERP.Purchases.LoadingForms.PurchaseOrderLoading", "documents": [1]}})"};
// A bill of BIRRIFICIO holding `lines`, and the purchase invoice loaded from it.
std::string BillOf(const std::string& lines) {
    return R"({"header": {"ERP_PurchaseDoc_Supplier": "BIRRIFICIO", "ERP_PurchaseDoc_Reason":
        "ACQ"}, "lines": [)" +
           lines + "]}";
}
const Command kInvoiceOfBill1 = {Doc(kPurchaseInvoices), R"({"header": {"ERP_PurchaseDoc_Supplier":
    "BIRRIFICIO", "ERP_PurchaseDoc_Reason": "ACQ", "ERP_PurchaseDoc_LogNo": "P1"}, "load": {"finder":
    "ERP.Purchases.LoadingForms.BillOfLadingToInvoiceLoading", "documents": [1]}})"};
constexpr const char* kOrdered24 =
    R"({"Item": "BIRRA66", "UoM": "BT", "Qty": 24, "UnitValue": 1.2})";
constexpr const char* kOrdered36 =
    R"({"Item": "BIRRA66", "UoM": "BT", "Qty": 36, "UnitValue": 1.2})";
// BAR01's invoice loaded from the note 1.
const Command kInvoiceOfNote1 = {Doc(kInvoices), R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"},
    "load": {"finder": "ERP.Sales.LoadingForms.DNLoading", "documents": [1]}})"};
// The sale-order fulfilment of BAR01's open orders into one delivery note.
const Command kFulfilment = {"run ERP.Sales.BatchDocuments.SaleOrdersFulfilment",
                             R"({"header": {"Customer": "BAR01", "InventoryReason": "VEN"},
    "lines": [{"row": 1, "Selected": true}]})"};

std::vector<Change> Changes() {
    const std::string removeRow1 = R"({"lines": [{"row": 1, "delete": true}]})";
    // The item's last net cost from the supplier a document leaves is that of its latest save,
    // as after a deletion.
    const std::vector<Allowed> kCostsOfTheOldSupplier =
        Joined({kCostsOfTheLatestSave,
                {{"ERP_ItemSuppliers", "LastCostNet",
                  "the old supplier's cost of the latest save stands", Compared::Change}}});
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
        // What an invoice's save added, and the returns a note's save posted, are what the next
        // save takes back: not what today's parameters, customer or storage would have added.
        StampChange("InvoiceStampChargeRaised",
                    SalesParameters(R"("QV_SaleDefault_DepositStampsCharges": 3)")),
        StampChange("InvoiceStampLimitRaised",
                    SalesParameters(R"("QV_SaleDefault_CreditAmount": 50)")),
        StampChange("InvoiceStampCustomerWithoutDeposits",
                    {"doc ERP.CustomersSuppliers.Documents.Customers --key CustSupp=BAR01",
                     R"({"header": {"QV_CustomerInfo_DisableDeposit": true}})"}),
        StampChange("InvoiceStampSwitchedOff",
                    SalesParameters(R"("QV_SaleDefault_CalcDepositStamps": false)")),
        ReturnRefused("NoteReturnMovedToAnotherCustomer",
                      SaleDoc("BAR01", "VEN", kWater3, kTwoCratesBack),
                      R"({"header": {"ERP_SaleDoc_CustSupp": "ENO02"}})",
                      SaleDoc("ENO02", "VEN", kWater3, kTwoCratesBack)),
        ReturnRefused("NoteReturnMovedToAnotherBranch",
                      SaleDoc("BAR01", "VEN", kWater3, kTwoCratesBack),
                      R"({"header": {"ERP_SaleDocShipping_Branch": "B3"}})",
                      std::string(R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01",
                          "ERP_SaleDoc_InventoryReason": "VEN", "ERP_SaleDocShipping_Branch":
                          "B3"}, "lines": [)") +
                          kWater3 + "]" + kTwoCratesBack + "}"),
        ReturnRefused("NoteReturnGivenItsReasonLater",
                      SaleDoc("BAR01", "", kWater3, kThreeCratesBack),
                      R"({"header": {"ERP_SaleDoc_InventoryReason": "VEN"}})",
                      SaleDoc("BAR01", "VEN", kWater3, kThreeCratesBack)),
        // An invoice that no longer carries a note's lines gives the note's crates back.
        {"InvoiceOfNotesOneNoteRemoved", &Sales(), kTwoNotesWithCrates, Doc(kInvoices), kInvoices,
         "SaleDocId",
         R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"},
             "load": {"finder": "ERP.Sales.LoadingForms.DNLoading", "documents": [1, 2]}})",
         removeRow1,
         R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"},
             "load": {"finder": "ERP.Sales.LoadingForms.DNLoading", "documents": [2]}})"},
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
        // The commercial plan follows the supplier and the date the purchase document holds:
        // moved to a supplier without a plan, to one with a plan, or into another plan line's
        // validity, it takes the discounts and the settlement entering it so gives; a discount
        // a person typed stays.
        {"BillPlanSupplierToNone",
         &PlanSuppliers(),
         {},
         Doc(kBills),
         kBills,
         "PurchaseDocId",
         PlanBill("S1"),
         R"({"header": {"ERP_PurchaseDoc_Supplier": "S2"}})",
         PlanBill("S2"),
         {},
         kCostsOfTheOldSupplier},
        {"BillPlanSupplierFromNone",
         &PlanSuppliers(),
         {},
         Doc(kBills),
         kBills,
         "PurchaseDocId",
         PlanBill("S2"),
         R"({"header": {"ERP_PurchaseDoc_Supplier": "S1"}})",
         PlanBill("S1"),
         {},
         kCostsOfTheOldSupplier},
        {"BillPlanDateLater",
         &PlanSuppliers(),
         {},
         Doc(kBills),
         kBills,
         "PurchaseDocId",
         PlanBill("S1"),
         R"({"header": {"ERP_PurchaseDoc_DocumentDate": "2026-03-20"}})",
         PlanBill("S1", "2026-03-20"),
         {},
         kCostsOfTheLatestSave},
        {"BillTypedDiscountSupplierChanged",
         &PlanSuppliers(),
         {},
         Doc(kBills),
         kBills,
         "PurchaseDocId",
         TypedBill("S1", true),
         R"({"header": {"ERP_PurchaseDoc_Supplier": "S2"}})",
         TypedBill("S2", false),
         {},
         kCostsOfTheOldSupplier},
        {"PurchaseInvoicePlanSupplierToNone",
         &PlanSuppliers(),
         {},
         Doc(kPurchaseInvoices),
         kPurchaseInvoices,
         "PurchaseDocId",
         PlanBill("S1"),
         R"({"header": {"ERP_PurchaseDoc_Supplier": "S2"}})",
         PlanBill("S2"),
         {},
         kCostsOfTheOldSupplier},
        {"ReturnToSupplierPlanSupplierToNone",
         &PlanSuppliers(),
         {},
         Doc(kReturnsToSupplier),
         kReturnsToSupplier,
         "SaleDocId",
         PlanReturn("S1"),
         R"({"header": {"ERP_SaleDoc_CustSupp": "S2"}})",
         PlanReturn("S2")},
        {"PurchaseOrderPlanDateLater",
         &PlanSuppliers(),
         {},
         Doc(kPurchaseOrders),
         kPurchaseOrders,
         "PurchaseOrdId",
         PlanOrder("S1"),
         R"({"header": {"ERP_PurchaseOrder_OrderDate": "2026-03-20"}})",
         PlanOrder("S1", "2026-03-20")},
        // An order's lines take its new supplier, but for one whose supplier a person typed.
        {"PurchaseOrderLineSupplierTyped",
         &PlanSuppliers(),
         {{"doc ERP.CustomersSuppliers.Documents.Suppliers",
           R"({"header": {"ERP_CustSupp_CustSupp": "S3", "ERP_CustSupp_CompanyName": "Altro"}})"}},
         Doc(kPurchaseOrders),
         kPurchaseOrders,
         "PurchaseOrdId",
         TypedSupplierOrder("S1"),
         R"({"header": {"ERP_PurchaseOrder_Supplier": "S2"}})",
         TypedSupplierOrder("S2")},
        // Purchase documents moved to a supplier of the other kind, national or intra-EU: the
        // excise in the lines or on a line of its own, the template, the journal entry and the
        // crates' values follow the supplier.
        {"BillToIntraEUSupplier",
         &TwoSuppliers(),
         {},
         Doc(kBills),
         kBills,
         "PurchaseDocId",
         SupplierPurchase("NAT"),
         R"({"header": {"ERP_PurchaseDoc_Supplier": "EU"}})",
         SupplierPurchase("EU"),
         {},
         Joined({kCostsOfTheLatestSave, kFormerSupplierCost})},
        {"BillToNationalSupplier",
         &TwoSuppliers(),
         {},
         Doc(kBills),
         kBills,
         "PurchaseDocId",
         SupplierPurchase("EU"),
         R"({"header": {"ERP_PurchaseDoc_Supplier": "NAT"}})",
         SupplierPurchase("NAT"),
         {},
         Joined({kCostsOfTheLatestSave, kFormerSupplierCost})},
        {"PurchaseInvoiceToIntraEUSupplier",
         &TwoSuppliers(),
         {},
         Doc(kPurchaseInvoices),
         kPurchaseInvoices,
         "PurchaseDocId",
         SupplierPurchase("NAT"),
         R"({"header": {"ERP_PurchaseDoc_Supplier": "EU"}})",
         SupplierPurchase("EU"),
         {},
         Joined({kCostsOfTheLatestSave, kFormerSupplierCost})},
        {"PurchaseInvoiceToNationalSupplier",
         &TwoSuppliers(),
         {},
         Doc(kPurchaseInvoices),
         kPurchaseInvoices,
         "PurchaseDocId",
         SupplierPurchase("EU"),
         R"({"header": {"ERP_PurchaseDoc_Supplier": "NAT"}})",
         SupplierPurchase("NAT"),
         {},
         Joined({kCostsOfTheLatestSave, kFormerSupplierCost, kLineAccountGiven})},
        {"PurchaseCreditNoteToIntraEUSupplier",
         &TwoSuppliers(),
         {},
         Doc(kPurchaseCreditNotes),
         kPurchaseCreditNotes,
         "PurchaseDocId",
         SupplierPurchase("NAT"),
         R"({"header": {"ERP_PurchaseDoc_Supplier": "EU"}})",
         SupplierPurchase("EU"),
         {},
         Joined({kCostsOfTheLatestSave, kFormerSupplierCost})},
        {"PurchaseCreditNoteToNationalSupplier",
         &TwoSuppliers(),
         {},
         Doc(kPurchaseCreditNotes),
         kPurchaseCreditNotes,
         "PurchaseDocId",
         SupplierPurchase("EU"),
         R"({"header": {"ERP_PurchaseDoc_Supplier": "NAT"}})",
         SupplierPurchase("NAT"),
         {},
         Joined({kCostsOfTheLatestSave, kFormerSupplierCost, kLineAccountGiven})},
        {"ReturnToIntraEUSupplier",
         &TwoSuppliers(),
         {},
         Doc(kReturnsToSupplier),
         kReturnsToSupplier,
         "SaleDocId",
         ReturnTo("NAT"),
         R"({"header": {"ERP_SaleDoc_CustSupp": "EU"}})",
         ReturnTo("EU")},
        {"ReturnToNationalSupplier",
         &TwoSuppliers(),
         {},
         Doc(kReturnsToSupplier),
         kReturnsToSupplier,
         "SaleDocId",
         ReturnTo("EU"),
         R"({"header": {"ERP_SaleDoc_CustSupp": "NAT"}})",
         ReturnTo("NAT")},
        // Rows of the empties grid typed by hand follow the document's supplier and the
        // containers' values as entering the document so does, their deposit line and their
        // return entry with them; a value typed on a row stays.
        {"PurchaseInvoiceManualRowsToAnotherSupplier",
         &TwoSuppliersDeposits(),
         {},
         Doc(kPurchaseInvoices),
         kPurchaseInvoices,
         "PurchaseDocId",
         ManualRowsPurchase("NAT"),
         R"({"header": {"ERP_PurchaseDoc_Supplier": "EU"}})",
         ManualRowsPurchase("EU"),
         {},
         Joined({kCostsOfTheLatestSave, kFormerSupplierCost})},
        // A row typed by hand of a container the new supplier does not keep is refused, as
        // typing it is.
        Change{.name = "PurchaseInvoiceManualRowToASupplierWithoutItsContainer",
               .company = &TwoSuppliersDeposits(),
               .before = {},
               .enter = Doc(kPurchaseInvoices),
               .document = kPurchaseInvoices,
               .key = "PurchaseDocId",
               .a = ManualRowsPurchase("NAT", "P1", kBoxByHand),
               .edit = R"({"header": {"ERP_PurchaseDoc_Supplier": "EU"}})",
               .b = ManualRowsPurchase("EU", "P1", kBoxByHand),
               .refused = true},
        {"PurchaseInvoiceManualRowsAfterTheCrateValues",
         &TwoSuppliersDeposits(),
         {},
         Doc(kPurchaseInvoices),
         kPurchaseInvoices,
         "PurchaseDocId",
         ManualRowsPurchase("NAT"),
         R"({"header": {"ERP_PurchaseDoc_LogNo": "P2"}})",
         ManualRowsPurchase("NAT", "P2"),
         {},
         kCostsOfTheLatestSave,
         Deletion::Removes,
         {{"doc ERP.Items.Documents.ItemsSuppliers --key 'Item=CRATE&Supplier=NAT'",
           R"({"header": {"QV_PurchaseEmpty_DepositValue": 4}})"},
          {"doc ERP.Items.Documents.ItemsSuppliers --key 'Item=KEG&Supplier=NAT'",
           R"({"header": {"QV_PurchaseEmpty_DepositValue": 11}})"}}},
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
        // Which order line a cargo plan carries: a plan line follows its order line as that line
        // (the order renumbers its lines when one goes; a line a plan carries cannot go), and a
        // re-itemised line's plan line weighs the new item.
        Change{.name = "PlannedOrderLineRemoved",
               .company = &CargoTwoVehicles(),
               .before = {},
               .enter = Doc(kOrders),
               .document = kOrders,
               .key = "SaleOrdId",
               .a = Order(R"({"Item": "BIRRA66", "Packs": 10}, {"Item": "ACQUA1L", "Packs": 6},
                             {"Item": "BIRRA66", "Packs": 4})"),
               .edit = R"({"lines": [{"row": 2, "delete": true}]})",
               .b = Order(R"({"Item": "BIRRA66", "Packs": 10}, {"Item": "BIRRA66", "Packs": 4})"),
               .after = {HandPlan("V1", {1}), HandPlan("V2", {3})},
               .deletion = Deletion::Refused,
               .afterB = {HandPlan("V1", {1}), HandPlan("V2", {2})}},
        Change{.name = "PlannedOrderLineReitemised",
               .company = &CargoTwoVehicles(),
               .before = {},
               .enter = Doc(kOrders),
               .document = kOrders,
               .key = "SaleOrdId",
               .a = Order(R"({"Item": "BIRRA66", "Packs": 10})"),
               .edit = R"({"lines": [{"row": 1, "Item": "ACQUA1L"}]})",
               .b = Order(R"({"Item": "ACQUA1L", "Packs": 10})"),
               .after = {kCargoWizard},
               .deletion = Deletion::Refused},
        // A budget credit note moved to another customer: the year it closed opens again for the
        // first, and closes for the customer it now credits, as the budget would have made it
        // for that customer. The budget's computed figures of the customer it ran for are its
        // own, made by the computation before any credit note: a note moved or deleted leaves
        // them.
        Change{.name = "BudgetCreditNoteCustomerChanged",
               .company = &Budget(),
               .before = {},
               .enter = "run Calicore.VuvaradEzovovuzoviv.BatchDocuments.EndYearBudget",
               .document = kCreditNotes,
               .key = "SaleDocId",
               .a = BudgetRun("BAR01"),
               .edit = R"({"header": {"ERP_SaleDoc_CustSupp": "ENO02"}})",
               .b = BudgetRun("ENO02"),
               .allowed = {{"QV_CustomerBudget", "TotQuantity", "the computation's figures"},
                           {"QV_CustomerBudget", "TotTaxableAmount", "the computation's figures"},
                           {"QV_CustomerBudget", "Budget", "the computation's figures"}},
               .found = "find ERP.Sales.Documents.CreditNote --key DocNo=1"},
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
        // A document moved to or from a customer with container values of its own: its
        // empties rows take the values of the customer it is for now.
        {"NoteFromOwnCrateValues",
         &OwnCrateValues(),
         {},
         Doc(kNotes),
         kNotes,
         "SaleDocId",
         SaleDoc("BAR01", "VEN", kBeer2),
         R"({"header": {"ERP_SaleDoc_CustSupp": "ENO02"}})",
         SaleDoc("ENO02", "VEN", kBeer2)},
        {"NoteToOwnCrateValues",
         &OwnCrateValues(),
         {},
         Doc(kNotes),
         kNotes,
         "SaleDocId",
         SaleDoc("ENO02", "VEN", kBeer2),
         R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"}})",
         SaleDoc("BAR01", "VEN", kBeer2)},
        // A row added by hand keeps what the user typed on it, and nothing else.
        {"NoteRowByHandFromOwnCrateValues",
         &OwnCrateValues(),
         {},
         Doc(kNotes),
         kNotes,
         "SaleDocId",
         SaleDoc("BAR01", "VEN", kBeer2, kCrateReturnedByHand),
         R"({"header": {"ERP_SaleDoc_CustSupp": "ENO02"}})",
         SaleDoc("ENO02", "VEN", kBeer2, kCrateReturnedByHand)},
        {"NoteRowValueTypedToOwnCrateValues",
         &OwnCrateValues(),
         {},
         Doc(kNotes),
         kNotes,
         "SaleDocId",
         SaleDoc("ENO02", "VEN", kBeer2, kCrateValueTyped),
         R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"}})",
         SaleDoc("BAR01", "VEN", kBeer2, kCrateValueTyped)},
        {"CreditNoteFromOwnCrateValues",
         &OwnCrateValues(),
         {},
         Doc(kCreditNotes),
         kCreditNotes,
         "SaleDocId",
         SaleDoc("BAR01", "", R"({"Item": "BIRRA66", "Packs": 1})"),
         R"({"header": {"ERP_SaleDoc_CustSupp": "ENO02"}})",
         SaleDoc("ENO02", "", R"({"Item": "BIRRA66", "Packs": 1})")},
        {"OrderFromOwnCrateValues",
         &OwnCrateValues(),
         {},
         Doc(kOrders),
         kOrders,
         "SaleOrdId",
         Order("BAR01", kBeer2),
         R"({"header": {"ERP_SalesOrder_CustSupp": "ENO02"}})",
         Order("ENO02", kBeer2)},
        {"QuotationToOwnCrateValues",
         &OwnCrateValues(),
         {},
         Doc(kQuotations),
         kQuotations,
         "CustQuotaId",
         Quotation("ENO02", kBeer2),
         R"({"header": {"ERP_CustQuotas_CustSupp": "BAR01"}})",
         Quotation("BAR01", kBeer2)},
        // Year end: a note of the old year changed once the new year is open, and one moved
        // across the year end.
        {"OldYearNoteChangedOnceTheNewYearIsOpen",
         &YearEnd(),
         {},
         Doc(kNotes),
         kNotes,
         "SaleDocId",
         DatedNote("2026-12-31", 2),
         R"({"lines": [{"row": 1, "Packs": 4}]})",
         DatedNote("2026-12-31", 4)},
        // Into a new year that has no note yet, whose first number it would take.
        {"NoteMovedAcrossTheYearEnd",
         &NewYearOpen(),
         {},
         Doc(kNotes),
         kNotes,
         "SaleDocId",
         DatedNote("2026-12-31", 2),
         R"({"header": {"ERP_SaleDoc_DocumentDate": "2027-01-02"}})",
         DatedNote("2027-01-02", 2)},
        // Lines an outside register numbered and sent, and schedules typed by hand.
        // Twelve stamps the customs run numbered and sent, changed to ten: refused, as is an
        // entry that claims the number the run gave; the entry is not deleted.
        Change{
            .name = "StampedLineSent",
            .company = &Stamps(),
            .before = {},
            .enter = Doc(kEntries),
            .document = kEntries,
            .key = "EntryId",
            .a = StampEntry(
                R"({"Item": "BIRRA66", "Qty": 12, "da contrassegno": 1001, "serie contrassegno": "A"})"),
            .edit = R"({"lines": [{"row": 1, "Qty": 10}]})",
            .b = StampEntry(R"({"Item": "BIRRA66", "Qty": 10, "da contrassegno": 1001,
                   "serie contrassegno": "A", "Riga registro": 1})"),
            .after = kCustomsRun,
            .deletion = Deletion::Refused,
            .refused = true},
        // An invoice whose instalment was typed (another due date, 50.00), its price changed:
        // the schedule stays as typed, as entering the invoice at the new price with it does.
        {"InvoiceTypedScheduleKeptOnPriceChange",
         &Sales(),
         {},
         Doc(kInvoices),
         kInvoices,
         "SaleDocId",
         SaleDoc("BAR01", "", R"({"Item": "BIRRA66", "Packs": 2, "UnitValue": 10})",
                 kTypedInstalment),
         R"({"lines": [{"row": 1, "UnitValue": 12}]})",
         SaleDoc("BAR01", "", R"({"Item": "BIRRA66", "Packs": 2, "UnitValue": 12})",
                 kTypedInstalment)},
        {"PurchaseInvoiceTypedScheduleKeptOnPriceChange",
         &Purchases(),
         {},
         Doc(kPurchaseInvoices),
         kPurchaseInvoices,
         "PurchaseDocId",
         TypedPurchase(kCases2),
         R"({"lines": [{"row": 1, "UnitValue": 20}]})",
         TypedPurchase(kCases2At20),
         {},
         kCostsOfTheLatestSave},
        // Order lines a note delivers follow the order's renumbering; a purchase invoice's stamp
        // charge is taken back as its last save added it.
        Change{.name = "DeliveredOrderLineRenumbered",
               .company = &Sales(),
               .before = {},
               .enter = Doc(kOrders),
               .document = kOrders,
               .key = "SaleOrdId",
               .a = Order(std::string(kMorningDelivery) + ", " + kBeer2 + ", " + kBeer5),
               .edit = removeRow1,
               .b = Order(std::string(kBeer2) + ", " + kBeer5),
               .after = {kFulfilment, {Doc(kNotes) + " --key SaleDocId=1", removeRow1}},
               .deletion = Deletion::Refused,
               .afterB = {kFulfilment}},
        Change{.name = "LoadedPurchaseOrderLineRenumbered",
               .company = &Purchases(),
               .before = {},
               .enter = Doc(kPurchaseOrders),
               .document = kPurchaseOrders,
               .key = "PurchaseOrdId",
               .a = PurchaseOrderOf(std::string(kMorningDelivery) + ", " + kOrdered24 + ", " +
                                    kOrdered36),
               .edit = removeRow1,
               .b = PurchaseOrderOf(std::string(kOrdered24) + ", " + kOrdered36),
               .after = {kBillOfOrder, {Doc(kBills) + " --key PurchaseDocId=1", removeRow1}},
               .allowed = kPurchaseLineNumbers,
               .deletion = Deletion::Refused,
               .afterB = {kBillOfOrder}},
        // A bill's lines a purchase invoice carries: a bill's lines keep their numbers, by which
        // the invoice names them.
        Change{.name = "InvoicedBillEarlierLineRemoved",
               .company = &Purchases(),
               .before = {},
               .enter = Doc(kBills),
               .document = kBills,
               .key = "PurchaseDocId",
               .a = BillOf(std::string(kMorningDelivery) + ", " + kOrdered24 + ", " + kOrdered36),
               .edit = removeRow1,
               .b = BillOf(std::string(kOrdered24) + ", " + kOrdered36),
               .after = {kInvoiceOfBill1,
                         {Doc(kPurchaseInvoices) + " --key PurchaseDocId=2", removeRow1}},
               .allowed = Joined({kPurchaseLineNumbers,
                                  {{"ERP_PurchaseDocDetail", "SourceLine",
                                    "purchase lines keep their numbers", Compared::Change}}}),
               .deletion = Deletion::Refused,
               .afterB = {kInvoiceOfBill1}},
        // A note's lines an invoice carries, by the identity the note keeps for them.
        Change{.name = "InvoicedNoteLineRemoved",
               .company = &Sales(),
               .before = {},
               .enter = Doc(kNotes),
               .document = kNotes,
               .key = "SaleDocId",
               .a = SaleDoc("BAR01", "VEN", std::string(kBeer2) + ", " + kWater3),
               .edit = removeRow1,
               .b = "",
               .after = {kInvoiceOfNote1},
               .deletion = Deletion::Refused,
               .refused = true},
        Change{.name = "InvoicedNoteEarlierLineRemoved",
               .company = &Sales(),
               .before = {SalesParameters(R"("QV_SaleDefault_IsEmptyDivision": true)")},
               .enter = Doc(kNotes),
               .document = kNotes,
               .key = "SaleDocId",
               .a = SaleDoc("BAR01", "VEN",
                            std::string(kMorningDelivery) + ", " + kBeer2 + ", " + kWater3),
               .edit = removeRow1,
               .b = SaleDoc("BAR01", "VEN", std::string(kBeer2) + ", " + kWater3),
               .after = {kInvoiceOfNote1, {Doc(kInvoices) + " --key SaleDocId=2", removeRow1}},
               .deletion = Deletion::Refused,
               .afterB = {kInvoiceOfNote1}},
        PurchaseStampChange("PurchaseInvoiceStampChargeRaised",
                            PurchaseParameters(R"("QV_PurchaseDefault_DepositStampsCharges": 3)")),
        PurchaseStampChange("PurchaseInvoiceStampLimitRaised",
                            PurchaseParameters(R"("QV_PurchaseDefault_CreditAmount": 50)")),
        PurchaseStampChange(
            "PurchaseInvoiceStampSupplierWithoutDeposits",
            {"doc ERP.CustomersSuppliers.Documents.Suppliers --key CustSupp=BIRRIFICIO",
             R"({"header": {"QV_SupplierInfo_DisableDeposit": true}})"},
            // The deposit line the change takes away leaves its cost, as a removed line does.
            Joined({kCostsOfTheLatestSave, kCostsKeptByTheChange})),
        PurchaseStampChange("PurchaseInvoiceStampSwitchedOff",
                            PurchaseParameters(R"("QV_PurchaseDefault_CalcDepositStamps": false)")),
        // A line's unit changed from cases to bottles: the excise of one bottle, the price with
        // it and the supplier's crates are those of the same goods typed in bottles.
        {"PurchaseInvoiceCasesToBottles",
         &TwoSuppliers(),
         {},
         Doc(kPurchaseInvoices),
         kPurchaseInvoices,
         "PurchaseDocId",
         BeerBoughtIn("NAT", "41119", true),
         kBeerInBottles,
         BeerBoughtIn("NAT", "41119", false),
         {},
         kCostsOfTheLatestSave},
        {"IntraEUBillCasesToBottles",
         &TwoSuppliers(),
         {},
         Doc(kBills),
         kBills,
         "PurchaseDocId",
         BeerBoughtIn("EU", "41119", true),
         kBeerInBottles,
         BeerBoughtIn("EU", "41119", false),
         {},
         kCostsOfTheLatestSave},
        // A bill moved from 31 December into the next year leaves the old year's plan: its
        // discounts and the credit note's figures are those of the year it is now in.
        {"BillPlanMovedAcrossTheYearEnd",
         &PlanSuppliersNewYear(),
         {},
         Doc(kBills),
         kBills,
         "PurchaseDocId",
         PlanBill("S1", "2026-12-31"),
         R"({"header": {"ERP_PurchaseDoc_DocumentDate": "2027-01-02"}})",
         PlanBill("S1", "2027-01-02"),
         {},
         kCostsOfTheLatestSave},
        // Numbering across the year end: a note moved into a year whose numbering already gave
        // its number to the note of 2 January takes the next number there, as entering it does.
        {"NoteMovedIntoAYearHoldingItsNumber",
         &YearEnd(),
         {},
         Doc(kNotes),
         kNotes,
         "SaleDocId",
         DatedNote("2026-12-31", 2),
         R"({"header": {"ERP_SaleDoc_DocumentDate": "2027-01-02"}})",
         DatedNote("2027-01-02", 2)},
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

namespace edit_roads {

// Every parameter and master the lines a purchase save adds of its own are derived from (the
// list the code declares), changed between two saves of an invoice: the second save takes back
// what the first added, whatever the change says, and the company ends as entering the invoice
// afresh under the change would leave it, also when the save is killed at a commit.
namespace {

using cratespurchaseshooks::save_added::Read;

struct Switch {
    Read read;
    // Entered on both sides before A (the value A is saved under, where the company has none).
    std::vector<Command> before;
    std::vector<Command> between;
    // Header fields A and B are entered with.
    std::string header = "";
};

Command SupplierOf(const std::string& supplier, const std::string& fields) {
    return {"doc ERP.CustomersSuppliers.Documents.Suppliers --key CustSupp=" + supplier,
            "{\"header\": {" + fields + "}}"};
}
Command ItemOf(const std::string& item, const std::string& fields) {
    return {"doc ERP.Items.Documents.Items --key Item=" + item, "{\"header\": {" + fields + "}}"};
}
Command BalanceAccount(const std::string& account) {
    return {"doc ERP.Accounting.Documents.ChartOfAccounts",
            R"({"header": {"ERP_ChartOfAccounts_Account": ")" + account +
                R"(", "ERP_ChartOfAccounts_AccountType": "Balance sheet"}})"};
}
// The accounts a deposit line's offset may name, and a template that makes the invoice post
// them in its journal entry.
const std::vector<Command> kDepositAccounts = {
    BalanceAccount("4010"),
    BalanceAccount("4020"),
    {"doc ERP.Accounting.Documents.AccountingTemplates", R"({"header": {
        "ERP_AccountingTemplates_Template": "ACQT",
        "ERP_AccountingTemplates_Description": "Acquisti"}})"}};
constexpr const char* kPosted = R"(, "ERP_PurchaseDoc_AccTpl": "ACQT")";
std::vector<Command> Then(std::vector<Command> first, const std::vector<Command>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

const std::vector<Switch>& DepositSwitches() {
    static const std::vector<Switch> switches = {
        {{"QV_PurchaseDefault", "AutomaticDeposit"},
         {},
         {PurchaseParameters(R"("QV_PurchaseDefault_AutomaticDeposit": false)")}},
        {{"QV_PurchaseDefault", "DisableDeposit"},
         {},
         {PurchaseParameters(R"("QV_PurchaseDefault_DisableDeposit": true)")}},
        {{"QV_PurchaseDefault", "DepositItem"},
         {},
         {{"doc ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "CAUZ2",
             "ERP_Item_Description": "Cauzioni 2", "ERP_Item_BaseUoM": "NR"}})"},
          PurchaseParameters(R"("QV_PurchaseDefault_DepositItem": "CAUZ2")")}},
        {{"QV_PurchaseDefault", "PrintDepositLine"},
         {},
         {PurchaseParameters(R"("QV_PurchaseDefault_PrintDepositLine": true)")}},
        {{"QV_PurchaseDefault", "DepositStatistics"},
         {},
         {PurchaseParameters(R"("QV_PurchaseDefault_DepositStatistics": true)")}},
        {{"QV_SupplierInfo", "DepositOffset"},
         Then(kDepositAccounts,
              {SupplierOf("BIRRIFICIO", R"("QV_SupplierInfo_DepositOffset": "4010")")}),
         {SupplierOf("BIRRIFICIO", R"("QV_SupplierInfo_DepositOffset": "4020")")},
         kPosted},
        {{"QV_SupplierInfo", "DisableDeposit"},
         {},
         {SupplierOf("BIRRIFICIO", R"("QV_SupplierInfo_DisableDeposit": true)")}},
        {{"ERP_Item", "PurchaseOffset"},
         Then(kDepositAccounts, {ItemOf("CAUZIONE", R"("ERP_Item_PurchaseOffset": "4010")")}),
         {ItemOf("CAUZIONE", R"("ERP_Item_PurchaseOffset": "4020")")},
         kPosted},
    };
    return switches;
}

const std::vector<Switch>& InlandDutySwitches() {
    static const std::vector<Switch> switches = {
        {{"QV_PurchaseDefault", "DisableInlandDuty"},
         {},
         {PurchaseParameters(R"("QV_PurchaseDefault_DisableInlandDuty": true)")}},
        {{"QV_PurchaseDefault", "InlandDutyItem"},
         {},
         {{"doc ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "DUTY2",
             "ERP_Item_Description": "Accisa 2", "ERP_Item_IsGood": false,
             "ERP_Item_PurchaseOffset": "EXCISE"}})"},
          PurchaseParameters(R"("QV_PurchaseDefault_InlandDutyItem": "DUTY2")")}},
        {{"QV_PurchaseDefault", "InlandDutyTemplate"},
         {},
         {PurchaseParameters(R"("QV_PurchaseDefault_InlandDutyTemplate": "")")}},
        {{"ERP_CustSupp", "NationalityClass"},
         {},
         {SupplierOf("EU", R"("ERP_CustSupp_NationalityClass": 7733248)")}},
        {{"ERP_Item", "PurchaseOffset"},
         {},
         {ItemOf("DUTY", R"("ERP_Item_PurchaseOffset": "GOODS")")}},
    };
    return switches;
}

Command CustomerOf(const std::string& customer, const std::string& fields) {
    return {"doc ERP.CustomersSuppliers.Documents.Customers --key CustSupp=" + customer,
            "{\"header\": {" + fields + "}}"};
}

// The sales side's deposit lines, on the invoices of the company Deposits(): a line's offset
// account is stored on it.
const std::vector<Switch>& SalesDepositSwitches() {
    static const std::vector<Switch> switches = {
        {{"QV_SaleDefault", "AutomaticDeposit"},
         {},
         {SalesParameters(R"("QV_SaleDefault_AutomaticDeposit": false)")}},
        {{"QV_SaleDefault", "DisableDeposit"},
         {},
         {SalesParameters(R"("QV_SaleDefault_DisableDeposit": true)")}},
        {{"QV_SaleDefault", "DepositItem"},
         {},
         {{"doc ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "CAUZ2",
             "ERP_Item_Description": "Cauzioni 2", "ERP_Item_BaseUoM": "NR"}})"},
          SalesParameters(R"("QV_SaleDefault_DepositItem": "CAUZ2")")}},
        {{"QV_SaleDefault", "PrintDepositLine"},
         {},
         {SalesParameters(R"("QV_SaleDefault_PrintDepositLine": true)")}},
        {{"QV_SaleDefault", "DepositStatistics"},
         {},
         {SalesParameters(R"("QV_SaleDefault_DepositStatistics": true)")}},
        {{"QV_CustomerInfo", "DepositOffset"},
         {BalanceAccount("4010"), BalanceAccount("4020"),
          CustomerOf("BAR01", R"("QV_CustomerInfo_DepositOffset": "4010")")},
         {CustomerOf("BAR01", R"("QV_CustomerInfo_DepositOffset": "4020")")}},
        {{"QV_CustomerInfo", "DisableDeposit"},
         {},
         {CustomerOf("BAR01", R"("QV_CustomerInfo_DisableDeposit": true)")}},
        {{"ERP_Item", "SaleOffset"},
         {BalanceAccount("4010"), BalanceAccount("4020"),
          ItemOf("CAUZIONE", R"("ERP_Item_SaleOffset": "4010")")},
         {ItemOf("CAUZIONE", R"("ERP_Item_SaleOffset": "4020")")}},
    };
    return switches;
}

std::string SwitchName(const char* what, const Read& read) {
    return std::string(what) + "_" + read.table + "_" + read.column;
}

std::vector<Change> ParameterSwitches() {
    std::vector<Change> changes;
    for (const Switch& s : DepositSwitches())
        changes.push_back(Change{.name = SwitchName("Deposit", s.read),
                                 .company = &PurchaseDeposits(),
                                 .before = s.before,
                                 .enter = Doc(kPurchaseInvoices),
                                 .document = kPurchaseInvoices,
                                 .key = "PurchaseDocId",
                                 .a = Purchase("BIRRIFICIO", kCases2, kAcqLog + s.header),
                                 .edit = R"({"lines": [{"row": 1, "NoOfPacks": 5}]})",
                                 .b = Purchase("BIRRIFICIO", kCases5, kAcqLog + s.header),
                                 .allowed = kCostsOfTheLatestSave,
                                 .between = s.between});
    for (const Switch& s : SalesDepositSwitches())
        changes.push_back(Change{.name = SwitchName("SalesDeposit", s.read),
                                 .company = &Deposits(),
                                 .before = s.before,
                                 .enter = Doc(kInvoices),
                                 .document = kInvoices,
                                 .key = "SaleDocId",
                                 .a = SaleDoc("BAR01", "", kBeer2),
                                 .edit = R"({"lines": [{"row": 1, "Packs": 5}]})",
                                 .b = SaleDoc("BAR01", "", kBeer5),
                                 .between = s.between});
    for (const Switch& s : InlandDutySwitches())
        changes.push_back(Change{.name = SwitchName("InlandDuty", s.read),
                                 .company = &IntraEU(),
                                 .before = s.before,
                                 .enter = Doc(kPurchaseInvoices),
                                 .document = kPurchaseInvoices,
                                 .key = "PurchaseDocId",
                                 .a = EUInvoice(kEUBeer5),
                                 .edit = R"({"grid": "41119", "lines": [{"row": 1, "Qty": 8}]})",
                                 .b = EUInvoice(kEUBeer8),
                                 // The excise template taken back, the invoice no longer posts.
                                 .allowed = Joined({kCostsOfTheLatestSave, kLineAccountGiven}),
                                 .between = s.between});
    return changes;
}

bool IsWalked(const std::vector<Switch>& switches, const Read& read) {
    for (const Switch& s : switches)
        if (std::string(s.read.table) == read.table && std::string(s.read.column) == read.column)
            return true;
    return false;
}

}  // namespace

// A parameter or master a derivation declares it reads is walked: one added to the code's list
// without a change here fails.
TEST(ParameterSwitchList, EveryDeclaredReadIsWalked) {
    for (const Read& read : cratespurchaseshooks::save_added::kDepositReads)
        EXPECT_TRUE(IsWalked(DepositSwitches(), read)) << read.table << "." << read.column;
    for (const Read& read : cratespurchaseshooks::save_added::kInlandDutyReads)
        EXPECT_TRUE(IsWalked(InlandDutySwitches(), read)) << read.table << "." << read.column;
    for (const auto& [table, column] : hubsaleshooks::save_added::kDepositReads)
        EXPECT_TRUE(IsWalked(SalesDepositSwitches(), {table, column})) << table << "." << column;
}

class ParameterSwitchTest : public EditRoads, public ::testing::WithParamInterface<Change> {
protected:
    void SetUp() override {
        EditRoads::SetUp();
        ASSERT_NO_FATAL_FAILURE(Prepare(GetParam()));
    }
};

TEST_P(ParameterSwitchTest, ASaveUnderChangedParametersLeavesTheCompanyAsEnteringItSo) {
    ChangeLeavesTheCompanyAsEnteringItSo(GetParam());
}

TEST_P(ParameterSwitchTest, ASaveKilledAtAnyCommitLeavesAOrB) {
    ChangeKilledAtAnyCommitLeavesAOrB(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Switches, ParameterSwitchTest, ::testing::ValuesIn(ParameterSwitches()),
                         [](const auto& info) { return info.param.name; });

}  // namespace edit_roads
