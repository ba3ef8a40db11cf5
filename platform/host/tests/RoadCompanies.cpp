/*
 * Builds the lists of commands that fill a test company, and runs none of them. Each command pairs
 * an argument line with the text that goes with it, mostly the JSON of one document. Records refer
 * to each other by plain codes such as BEER or VUOTI, so a code renamed in one step must be
 * renamed wherever it is used, and a record is placed before the steps that name it. Some recipes
 * start a company from nothing, while others change or name records that the company must already
 * hold. Larger recipes append smaller ones, as TwoSuppliers does with IntraEU.
 */
#include "RoadCompanies.h"

#include <sstream>
#include <string>

// Unit("BT") gives the text {"header": {"ERP_UnitsOfMeasure_UnitOfMeasure": "BT"}}. The code goes
// in unescaped, so a quote or backslash in it would break the JSON. The std::string around the
// first literal is needed because + cannot join a literal to a char pointer.
RoadCompanies::Command RoadCompanies::Unit(const char* code) {
    return {"doc ERP.Items.Documents.UnitsOfMeasure",
            std::string(R"({"header": {"ERP_UnitsOfMeasure_UnitOfMeasure": ")") + code + R"("}})"};
}

// Builds its text as Unit does, with the same limit on the characters of `code`. The account gets
// a code and no description.
RoadCompanies::Command RoadCompanies::Account(const char* code) {
    return {"doc ERP.Accounting.Documents.ChartOfAccounts",
            std::string(R"({"header": {"ERP_ChartOfAccounts_Account": ")") + code + R"("}})"};
}

// Names the accounts OWED and EXCISE without making them, so they have to come earlier, as they do
// in IntraEU. The codes made here are used further on: EU by the supplier records of BEER and
// CRATE, DUTY and INTRA by the purchase defaults in IntraEU and, when `duty` is set, in
// DemoPurchaseEmpties.
std::vector<RoadCompanies::Command> RoadCompanies::IntraEUSupplier() {
    return {
        {"doc ERP.CustomersSuppliers.Documents.Suppliers", R"({"header": {
            "ERP_CustSupp_CustSupp": "EU", "ERP_CustSupp_CompanyName": "Brauerei",
            "ERP_CustSupp_NationalityClass": 7733249}})"},
        {"doc ERP.Accounting.Documents.AccountingTemplates", R"({"header": {
            "ERP_AccountingTemplates_Template": "INTRA",
            "ERP_AccountingTemplates_Description": "Acquisti intracomunitari",
            "ERP_AccountingTemplates_SecondAccount": "OWED"}})"},
        {"doc ERP.Items.Documents.Items", R"({"header": {
            "ERP_Item_Item": "DUTY", "ERP_Item_Description": "Accisa intracomunitaria",
            "ERP_Item_IsGood": false, "ERP_Item_PurchaseOffset": "EXCISE"}})"},
    };
}

// Starts from nothing and yields 13 commands: five units and accounts, the three of
// IntraEUSupplier, and five more. TwoSuppliers builds on this list, so a record added here also
// reaches that company, and one removed here may be missed there.
std::vector<RoadCompanies::Command> RoadCompanies::IntraEU() {
    // These come first because later steps name them: OWED in the template INTRA, EXCISE in the
    // item DUTY, GOODS, BT and CT in the item BEER.
    std::vector<Command> commands = {Unit("BT"), Unit("CT"), Account("OWED"), Account("EXCISE"),
                                     Account("GOODS")};
    const std::vector<Command> supplier = IntraEUSupplier();
    commands.insert(commands.end(), supplier.begin(), supplier.end());
    // BEER is counted in BT, and its grid line sets one CT to 12 BT, so 3 CT stand for 36 BT. The
    // item must precede its supplier record, and the defaults must follow IntraEUSupplier because
    // they name DUTY and INTRA. The last command sends an empty object, giving no field a value.
    commands.insert(
        commands.end(),
        {
            {"doc ERP.Inventory.Documents.Storages", R"({"header": {
            "ERP_Storages_Storage": "VUOTI", "ERP_Storages_Description": "Vuoti"}})"},
            {"doc ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "BEER",
            "ERP_Item_Description": "Birra", "ERP_Item_BaseUoM": "BT",
            "ERP_Item_HasSuppliers": true, "ERP_Item_PurchaseOffset": "GOODS",
            "QV_InlandDutyItems_IsInlandDuty": true, "QV_InlandDutyItems_InlandDutyType":
            459014145, "QV_InlandDutyItems_InlandDutyAmount": 0.5,
            "QV_InlandDutyItems_Degree": 12, "QV_InlandDutyItems_Hectoliters": 0.33,
            "QV_InlandDutyItems_IFShare": 2},
            "grid": "ComparableUoM", "lines": [{"ComparableUoM": "CT", "BaseUoMQty": 12}]})"},
            {"doc Calicore.VodezAzeduvaz.Documents.VodezAzeduvazDefault", R"({"header": {
            "QV_PurchaseDefault_BaseUoMMoviment": true, "QV_PurchaseDefault_InlandDutyItem":
            "DUTY", "QV_PurchaseDefault_InlandDutyTemplate": "INTRA"}})"},
            {"doc ERP.Items.Documents.ItemsSuppliers", R"({"header": {
            "ERP_ItemSuppliers_Item": "BEER", "ERP_ItemSuppliers_Supplier": "EU"}})"},
            {"doc Calicore.QVServer.Documents.CalicoreDefault", "{}"},
        });
    return commands;
}

namespace {
// Gives the reason its code alone. TwoSuppliers makes four of them this way, and its defaults then
// name CONSV and RESV.
RoadCompanies::Command Reason(const char* code) {
    return {"doc ERP.Inventory.Documents.InventoryReasons",
            std::string(R"({"header": {"ERP_InventoryReasons_Reason": ")") + code + R"("}})"};
}
// The supplier's own crate for BEER's cases, at its deposit and market values.
std::vector<RoadCompanies::Command> SupplierCrates(const std::string& supplier,
                                                   const std::string& deposit,
                                                   const std::string& market) {
    // The first command makes the supplier's record for CRATE; the second, having a key, changes
    // the supplier's stored record for BEER and ties the unit CT to CRATE. The item CRATE and the
    // BEER record of that supplier must therefore exist already. `deposit` and `market` are placed
    // without quotes and have to be written as JSON numbers: "2.5" becomes
    // "QV_PurchaseEmpty_DepositValue": 2.5.
    return {{"doc ERP.Items.Documents.ItemsSuppliers",
             R"({"header": {"ERP_ItemSuppliers_Item": "CRATE", "ERP_ItemSuppliers_Supplier": ")" +
                 supplier + R"(", "QV_PurchaseEmpty_IsEmpty": true, "QV_PurchaseEmpty_IsDeposit":
                 true, "QV_PurchaseEmpty_DepositValue": )" +
                 deposit + R"(, "QV_PurchaseEmpty_MarketListValue": )" + market + "}}"},
            {"doc ERP.Items.Documents.ItemsSuppliers --key 'Item=BEER&Supplier=" + supplier + "'",
             R"({"grid": "42346", "lines": [{"UoM": "CT", "Vuoto": "CRATE"}]})"}};
}
}  // namespace

// Extends IntraEU with the second supplier NAT and with crates for both suppliers. The list has 25
// commands: 13 from IntraEU, 8 from `more`, and 2 for each supplier's crates.
std::vector<RoadCompanies::Command> RoadCompanies::TwoSuppliers() {
    std::vector<Command> commands = IntraEU();
    // The last of these steps carries a key because IntraEU has already made the defaults record,
    // which is changed here instead of being made again. It names the storage VUOTI, made by
    // IntraEU, and the reasons CONSV and RESV, made just above.
    const std::vector<Command> more = {
        Reason("ACQ"),
        Reason("CONSV"),
        Reason("RESV"),
        Reason("RESO"),
        {"doc ERP.CustomersSuppliers.Documents.Suppliers", R"({"header": {
            "ERP_CustSupp_CustSupp": "NAT", "ERP_CustSupp_CompanyName": "Birrificio"}})"},
        {"doc ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "CRATE",
            "ERP_Item_Description": "Cassa", "ERP_Item_HasSuppliers": true}})"},
        {"doc ERP.Items.Documents.ItemsSuppliers", R"({"header": {
            "ERP_ItemSuppliers_Item": "BEER", "ERP_ItemSuppliers_Supplier": "NAT"}})"},
        {"doc Calicore.VodezAzeduvaz.Documents.VodezAzeduvazDefault --key Default_Id=1",
         R"({"header": {"QV_PurchaseDefault_EmptyStorage": "VUOTI", "QV_PurchaseDefault_DeliveryReason":
            "CONSV", "QV_PurchaseDefault_ReturnReason": "RESV",
            "QV_PurchaseDefault_ContextDelivery": true, "QV_PurchaseDefault_ContextReturn": true}})"},
    };
    commands.insert(commands.end(), more.begin(), more.end());
    // Has to run after `more`, which makes the item CRATE and the record of BEER for NAT; the one
    // for EU comes from IntraEU. The values differ per supplier, 2.5 and 1 against 3 and 1.5, so a
    // result shows which supplier's record it was taken from.
    for (const auto& crates : {SupplierCrates("NAT", "2.5", "1"), SupplierCrates("EU", "3", "1.5")})
        commands.insert(commands.end(), crates.begin(), crates.end());
    return commands;
}

// A complete company of its own, with the single supplier S1. It reuses codes that IntraEU and
// TwoSuppliers also make, such as BT, VUOTI, BEER and CRATE, so it is an alternative to them and
// not an addition. CRATE and its deposit of 2.5 come before the supplier record of BEER, which
// ties CT to CRATE as it is made, with no later change by key. The defaults name only the return
// reason, RESV.
std::vector<RoadCompanies::Command> RoadCompanies::Returns() {
    return {
        Unit("NR"),
        Unit("BT"),
        Unit("CT"),
        {"doc ERP.Inventory.Documents.InventoryReasons",
         R"({"header": {"ERP_InventoryReasons_Reason": "RESV"}})"},
        {"doc ERP.Inventory.Documents.InventoryReasons",
         R"({"header": {"ERP_InventoryReasons_Reason": "RESO"}})"},
        {"doc ERP.CustomersSuppliers.Documents.Suppliers", R"({"header": {
            "ERP_CustSupp_CustSupp": "S1", "ERP_CustSupp_CompanyName": "Birrificio"}})"},
        {"doc ERP.Inventory.Documents.Storages", R"({"header": {
            "ERP_Storages_Storage": "VUOTI", "ERP_Storages_Description": "Vuoti"}})"},
        {"doc ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "CRATE",
            "ERP_Item_Description": "Cassa", "ERP_Item_HasSuppliers": true}})"},
        {"doc ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "CAUZ",
            "ERP_Item_Description": "Cauzioni", "ERP_Item_BaseUoM": "NR"}})"},
        {"doc ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "BEER",
            "ERP_Item_Description": "Birra", "ERP_Item_BaseUoM": "BT",
            "ERP_Item_HasSuppliers": true},
            "grid": "ComparableUoM", "lines": [{"ComparableUoM": "CT", "BaseUoMQty": 12}]})"},
        {"doc ERP.Items.Documents.ItemsSuppliers", R"({"header": {
            "ERP_ItemSuppliers_Item": "CRATE", "ERP_ItemSuppliers_Supplier": "S1",
            "QV_PurchaseEmpty_IsEmpty": true, "QV_PurchaseEmpty_DepositValue": 2.5,
            "QV_PurchaseEmpty_IsDeposit": true}})"},
        {"doc ERP.Items.Documents.ItemsSuppliers", R"({"header": {
            "ERP_ItemSuppliers_Item": "BEER", "ERP_ItemSuppliers_Supplier": "S1"},
            "grid": "42346", "lines": [{"UoM": "CT", "Vuoto": "CRATE"}]})"},
        {"doc Calicore.VodezAzeduvaz.Documents.VodezAzeduvazDefault", R"({"header": {
            "QV_PurchaseDefault_BaseUoMMoviment": true,
            "QV_PurchaseDefault_ReturnReason": "RESV"}})"},
        {"doc Calicore.QVServer.Documents.CalicoreDefault", "{}"},
    };
}

// Shows that a command's second text need not be JSON: for `sqlite3` it is SQL, and for `write` it
// is the content of the named file. The rows inserted match the XML, which has B000 as its product
// code and 8 as its destination type, so the two have to be changed together. The raw literal
// keeps its line breaks and leading spaces, and the XML declaration must stay at its very start,
// since XML allows nothing before it.
std::vector<RoadCompanies::Command> RoadCompanies::Ead() {
    return {
        {"doc Calicore.QVTeleAccise.Documents.TeleAcciseDefault",
         R"({"header": {"QV_TeleAcciseDefault_CodeUA": "UA01"}})"},
        {"sqlite3",
         "INSERT INTO DAA_T012 (CPA, Descrizione) VALUES ('B000', 'Birra');"
         "INSERT INTO DAA_T015 (Codice, Descrizione) VALUES ('8', 'Sconosciuta')"},
        {"write IE801.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<IE801 xmlns="urn:publicid:-:EC:DGTAXUD:EMCS:PHASE3:IE801:V3.01"><Body><EADContainer>
 <ExciseMovementEad><AdministrativeReferenceCode>26ITAAA00000000000009</AdministrativeReferenceCode></ExciseMovementEad>
 <DeliveryPlaceTrader><TraderName>Magazzino Po</TraderName><StreetName>Via Po</StreetName><City>Torino</City></DeliveryPlaceTrader>
 <HeaderEad><SequenceNumber>1</SequenceNumber><DestinationTypeCode>8</DestinationTypeCode></HeaderEad>
 <BodyEad><BodyRecordUniqueReference>1</BodyRecordUniqueReference><ExciseProductCode>B000</ExciseProductCode><Quantity>120</Quantity></BodyEad>
</EADContainer></Body></IE801>)"},
    };
}

// Works on a company that already holds the item CASSA12, the supplier BIRRIFICIO, the storage
// VUOTI, the reasons CONSV, RESV and ACQ, and a BIRRA66 record for that supplier, none of which is
// made here. `deposit` goes in as a bare JSON number, so pass "2.5" and not a quoted value.
std::vector<RoadCompanies::Command> RoadCompanies::DemoPurchaseEmpties(const char* deposit,
                                                                       bool duty) {
    // Starts with a comma because it continues the header right after the value "RESV"; without
    // `duty` it is empty and the header closes there. With `duty`, the company also needs the item
    // DUTY and the template INTRA, the codes that IntraEUSupplier makes.
    const std::string dutyItem = duty ? R"(, "QV_PurchaseDefault_InlandDutyItem": "DUTY",
             "QV_PurchaseDefault_InlandDutyTemplate": "INTRA")"
                                      : "";
    std::vector<Command> commands = {
        {"doc Calicore.VodezAzeduvaz.Documents.VodezAzeduvazDefault", R"({"header": {
             "QV_PurchaseDefault_EmptyStorage": "VUOTI",
             "QV_PurchaseDefault_PacksUoMMoviment": true,
             "QV_PurchaseDefault_ContextDelivery": true, "QV_PurchaseDefault_ContextReturn": true,
             "QV_PurchaseDefault_DeliveryReason": "CONSV",
             "QV_PurchaseDefault_ReturnReason": "RESV")" + dutyItem + "}}"},
        {"doc ERP.Items.Documents.ItemsSuppliers", R"({"header": {
             "ERP_ItemSuppliers_Item": "CASSA12", "ERP_ItemSuppliers_Supplier": "BIRRIFICIO",
             "QV_PurchaseEmpty_IsEmpty": true, "QV_PurchaseEmpty_DepositValue": )" +
                                                       std::string(deposit) + R"(,
             "QV_PurchaseEmpty_IsDeposit": true}})"},
        {"doc ERP.Items.Documents.ItemsSuppliers --key 'Item=BIRRA66&Supplier=BIRRIFICIO'",
         R"({"grid": "AssociazioneVuoti", "lines": [{"UoM": "CS", "Vuoto": "CASSA12"}]})"},
    };
    // RegisterB changes the reason ACQ by its key, so that reason has to be in the company
    // beforehand.
    const std::vector<Command> registerB = RegisterB();
    commands.insert(commands.end(), registerB.begin(), registerB.end());
    return commands;
}

// Ties the reason ACQ to a register through the type B: the first command makes the register REGB
// with protocol P-B for 2026, starting with row 0, and the second makes ACQ use and charge a
// register of that type. The two type values must stay equal. ACQ is changed by key, not made, so
// the company must have it, as the one of TwoSuppliers does.
std::vector<RoadCompanies::Command> RoadCompanies::RegisterB() {
    return {{"doc Calicore.QVTeleAccise.Documents.ProtocolliRegistri", R"({"header": {
             "QV_Register_RegisterType": "B", "QV_Register_RegisterRef": "REGB",
             "QV_Register_FiscalPosition": 459866112},
             "lines": [{"AnnoFiscale": "2026", "NrProtocollo": "P-B", "RigaRegistro": 0}]})"},
            {"doc ERP.Inventory.Documents.InventoryReasons --key Reason=ACQ", R"({"header": {
             "QV_InlandDutyReason_UseRegister": true, "QV_InlandDutyReason_RegisterCharge": true,
             "QV_InlandDutyReason_RegisterType": "B"}})"}};
}

// Makes the category FR with two lines, `Fino A` 100 and then 200. Only the first gives `Ogni`, so
// the lines cover both the case with that value and the case without it. The validity starts on
// 2026-01-01.
RoadCompanies::Command RoadCompanies::AdvertisingCategory() {
    return {"doc Calicore.VuvaradEzovovuzoviv.Documents.AdvCategory", R"({
            "header": {"QV_AdvCategory_Category": "FR", "QV_AdvCategory_Description": "Frigo",
                       "QV_AdvCategory_ValidityStartingDate": "2026-01-01"},
            "lines": [{"Fino A": 100, "Matura": 10, "Ogni": 10}, {"Fino A": 200, "Matura": 20}]})"};
}

// Opens with a batch procedure, which takes no text, unlike the documents after it. The category
// FR and the unit PZ precede FRIGO because that item names both; its base price is 50.
std::vector<RoadCompanies::Command> RoadCompanies::Advertising() {
    return {
        {"run Calicore.QVServer.BatchDocuments.RicostruzioneVuoti", ""},
        {"doc ERP.CustomersSuppliers.Documents.Customers", R"({"header": {
            "ERP_CustSupp_CustSupp": "C001", "ERP_CustSupp_CompanyName": "Bar Centrale"}})"},
        AdvertisingCategory(),
        Unit("PZ"),
        {"doc ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "FRIGO",
            "ERP_Item_Description": "Frigo vetrina", "ERP_Item_BaseUoM": "PZ",
            "ERP_Item_BasePrice": 50, "QV_AdvItems_IsAdvertising": true,
            "QV_AdvItems_Category": "FR"}})"},
    };
}

std::vector<Command> RoadCompanies::BudgetCreditNotes() {
    // The item, the payment term and the template come first, as the defaults at the end refer to
    // them by PREMIO, RB30 and NC. PREMIO is counted in NR, a unit this list names but does not
    // make, so the company has to supply it.
    return {{"doc ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "PREMIO",
                "ERP_Item_Description": "Premio di fine anno", "ERP_Item_BaseUoM": "NR"}})"},
            {"doc ERP.Accounting.Documents.PaymentTerms",
             R"({"header": {"ERP_PaymentTerms_Payment": "RB30"}})"},
            {"doc ERP.Accounting.Documents.AccountingTemplates",
             R"({"header": {"ERP_AccountingTemplates_Template": "NC"}})"},
            {"doc Calicore.VuvaradEzovovuzoviv.Documents.VuvaradEzovovuzovivDefault",
             R"({"header": {"QV_AgreementsDefault_ItemBudget": "PREMIO",
                "QV_AgreementsDefault_PymtTermBudget": "RB30",
                "QV_AgreementsDefault_TemplateBudget": "NC"}})"}};
}

// `item` must be the code of an item the company already has, because it is changed by key. It
// becomes part of an argument line that Words would split at a space, so it cannot contain one.
// `protocol` is placed inside JSON quotes unescaped: "P-X" gives "NrProtocollo": "P-X", and a
// quote in it would end the value early.
std::vector<RoadCompanies::Command> RoadCompanies::StampRegister(const std::string& protocol,
                                                                 const std::string& item) {
    // Two chains of codes fix the order. The type T1 and the cut C1 are made before the item that
    // takes them, and the register type X and the strip reason VC before the inventory reason STA,
    // which discharges that register.
    return {
        Unit("LA"),
        Unit("LI"),
        {"doc ERP.Company.Documents.Company", R"({"header": {
            "ERP_Company_CompanyName": "Bevande Srl", "ERP_Company_VATNumber": "01234567890"}})"},
        {"doc Calicore.VodezAzeduvaz.Documents.TipiContrassegni",
         R"({"header": {"QV_StripType_TypeCode": "T1"}})"},
        {"doc Calicore.VodezAzeduvaz.Documents.TagliContrassegni",
         R"({"header": {"QV_StripCuts_CutCode": "C1"}})"},
        {"doc ERP.Items.Documents.Items --key Item=" + item, R"({"header": {
            "QV_InlandDutyItems_IsInlandDuty": true, "QV_InlandDutyItems_Export": true,
            "QV_InlandDutyItems_StripType": "T1", "QV_InlandDutyItems_StripCut": "C1"}})"},
        {"doc Calicore.QVTeleAccise.Documents.ProtocolliRegistri", R"({
            "header": {"QV_Register_RegisterType": "X", "QV_Register_RegisterRef": "REGX"},
            "lines": [{"AnnoFiscale": "2026", "NrProtocollo": ")" + protocol +
                                                                       R"(",
                       "RigaRegistro": 0}]})"},
        {"doc Calicore.QVTeleAccise.Documents.CausaliContrassegni",
         R"({"header": {"QV_StripReason_Reason": "VC"}})"},
        {"doc ERP.Inventory.Documents.InventoryReasons", R"({"header": {
            "ERP_InventoryReasons_Reason": "STA", "ERP_InventoryReasons_Description": "Contrassegni",
            "QV_InlandDutyReason_UseRegister": true, "QV_InlandDutyReason_RegisterDischarge": true,
            "QV_InlandDutyReason_RegisterType": "X", "QV_InlandDutyReason_StripReason": "VC"}})"},
    };
}

// Splits on whitespace alone, so runs of spaces leave no empty words and an empty line gives an
// empty list. For example, "doc ERP.Items.Documents.Items --key Item=BEER" gives four words.
// Quotes have no special meaning here: they stay in the word and do not hold a value with spaces
// together.
std::vector<std::string> RoadCompanies::Words(const std::string& args) {
    std::vector<std::string> words;
    std::istringstream in(args);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}
