// Rows of a master or a document that other rows name by the master's key and a code of their
// own: an item's pallet unit, sold and bought, a sale order line a cargo plan carries, a lot a
// bill line receives, an e-AD's body line its packages, wine operations and reasons of the
// receipt speak of. Each is refused as it leaves while named, and a row naming one that is not
// stored is refused too.
#include <string>
#include <vector>

#include "DeclaredUse.h"

namespace declared_uses {

// Named, not anonymous: the files of the cases are built together.
namespace row_kind_uses {

constexpr const char* kQuotationsNs = "ERP.Sales.Documents.CustQuota";
constexpr const char* kLotsNs = "ERP.Inventory.Documents.Lots";
constexpr const char* kEadsNs = "Calicore.QVTeleAccise.Documents.DAAElettronico";
constexpr const char* kPurchaseOrdersNs = "ERP.Purchases.Documents.PurchaseOrder";
constexpr const char* kPurchaseParametersNs =
    "Calicore.VodezAzeduvaz.Documents.VodezAzeduvazDefault";

// A wine of 100 cases to a pallet PAL9 on the pallet container EPAL9, issued on PAL9.
std::vector<Step> WineOnPallets(const std::string& wine) {
    return {{{"doc", kItemsNs},
             R"({"header": {"ERP_Item_Item": ")" + wine +
                 R"(", "ERP_Item_BaseUoM": "BT", "ERP_Item_BasePrice": 5},
                 "grid": "ComparableUoM",
                 "lines": [{"ComparableUoM": "PAL9", "ComparableQty": 1, "BaseUoMQty": 600,
                            "PacksQty": 100, "Empty": "EPAL9"}]})"},
            {{"doc", kItemsNs, "--key", "Item=" + wine}, R"({"header": {"PalletIssue": "PAL9"}})"}};
}

// The pallet unit of a wine, named by the wine's pallet issue unit and by a line of a note, an
// order and a quotation. An item deleted whole goes with its own pallet issue unit, and a save
// that clears the issue unit and takes the row away in one goes through.
UseCase PalletUnitOfAnItemAndItsLines() {
    std::vector<Step> make = {{{"doc", kSalesParametersNs, "--key", "Default_Id=1"},
                               R"({"header": {"QV_SaleDefault_PalletManagement": true}})"},
                              {{"doc", kItemsNs},
                               R"({"header": {"ERP_Item_Item": "EPAL9", "ERP_Item_BaseUoM": "NR",
             "QV_SaleEmpty_IsEmpty": true, "QV_SaleEmpty_IsPallet": true}})"},
                              Unit("PAL9")};
    for (const char* wine : {"VINO8", "VINO7", "VINO9"})
        for (const Step& step : WineOnPallets(wine)) make.push_back(step);
    make.push_back(Deletion(kItemsNs, "Item=VINO8"));
    make.push_back({{"doc", kItemsNs, "--key", "Item=VINO7"},
                    R"({"header": {"PalletIssue": ""},
                        "grid": "ComparableUoM", "lines": [{"row": 1, "delete": true}]})"});
    const std::string line = R"("lines": [{"Item": "VINO9", "Packs": 100, "Pedana": "PAL9"}]})";
    make.push_back({{"doc", kNotesNs}, R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"}, )" + line});
    make.push_back(
        {{"doc", kSaleOrdersNs}, R"({"header": {"ERP_SalesOrder_CustSupp": "BAR01"}, )" + line});
    make.push_back(
        {{"doc", kQuotationsNs}, R"({"header": {"ERP_CustQuotas_CustSupp": "BAR01"}, )" + line});
    return {"PalletUnitOfAnItemAndItsLines",
            make,
            {{{{"doc", kItemsNs, "--key", "Item=VINO9"},
               R"({"grid": "ComparableUoM", "lines": [{"row": 1, "delete": true}]})"},
              InUse("unit of item VINO9 PAL9",
                    "1 item's pallet issue unit names it; 1 sales document line names it; 1 sale "
                    "order line names it; 1 quotation line names it"),
              {"unit of item: ERP_ItemsGoodsData.Item,PalletIssueUoM",
               "unit of item: ERP_SaleDocDetail.Item,Pallet",
               "unit of item: ERP_SaleOrdDetails.Item,Pallet",
               "unit of item: ERP_CustQuotasDetail.Item,Pallet"}}},
            {Deletion(kNotesNs, "DocNo=1"),
             Deletion(kSaleOrdersNs, "OrderNo=1"),
             Deletion(kQuotationsNs, "QuotationNo=1"),
             {{"doc", kItemsNs, "--key", "Item=VINO9"}, R"({"header": {"PalletIssue": ""}})"}}};
}

// EPAL8 as a pallet container of `supplier`, and VINO6 delivered by it on pallets PAL8 of
// EPAL8: VINO6's container association of PAL8 for the supplier, marked as a pallet.
std::vector<Step> BoughtOnPalletsFrom(const std::string& supplier) {
    return {NewRecord(kItemSuppliersNs, R"("ERP_ItemSuppliers_Item": "EPAL8",
                "ERP_ItemSuppliers_Supplier": ")" +
                                            supplier + R"(",
                "QV_PurchaseEmpty_IsEmpty": true, "QV_PurchaseEmpty_IsPallet": true)"),
            {{"doc", kItemSuppliersNs},
             R"({"header": {"ERP_ItemSuppliers_Item": "VINO6", "ERP_ItemSuppliers_Supplier": ")" +
                 supplier + R"("}, "grid": "AssociazioneVuoti",
                 "lines": [{"UoM": "PAL8", "Vuoto": "EPAL8", "IsPallet": true}]})"}};
}

// The pallet unit a wine is bought on, named by the wine's pallet receipt unit and by a line of
// a bill, a purchase order and a return to the supplier. Neither the association's row nor its
// pallet mark goes while they stand, but the association of a second supplier goes: the unit is
// still the wine's pallet through the first.
UseCase BoughtPalletUnitOfAnItemAndItsLines() {
    std::vector<Step> make = {
        NewRecord(kPurchaseParametersNs, R"("QV_PurchaseDefault_PalletManagement": true)"),
        NewRecord(kSuppliersNs, R"("ERP_CustSupp_CustSupp": "FORN8")"),
        NewRecord(kItemsNs, R"("ERP_Item_Item": "EPAL8", "ERP_Item_BaseUoM": "NR",
                               "ERP_Item_HasSuppliers": true)"),
        Unit("PAL8"),
        {{"doc", kItemsNs},
         R"({"header": {"ERP_Item_Item": "VINO6", "ERP_Item_BaseUoM": "BT",
             "ERP_Item_HasSuppliers": true}, "grid": "ComparableUoM",
             "lines": [{"ComparableUoM": "PAL8", "BaseUoMQty": 600}]})"}};
    for (const char* supplier : {"BIRRIFICIO", "FORN8"})
        for (const Step& step : BoughtOnPalletsFrom(supplier)) make.push_back(step);
    make.push_back(
        {{"doc", kItemsNs, "--key", "Item=VINO6"}, R"({"header": {"PalletReceipt": "PAL8"}})"});
    const std::string line =
        R"("lines": [{"Item": "VINO6", "Qty": 600, "UnitValue": 1, "Pedana": "PAL8"}]})";
    make.push_back({{"doc", kBillOfLadingNs},
                    R"({"header": {"ERP_PurchaseDoc_Supplier": "BIRRIFICIO",
                        "ERP_PurchaseDoc_Reason": "ACQ"}, )" +
                        line});
    make.push_back({{"doc", kPurchaseOrdersNs},
                    R"({"header": {"ERP_PurchaseOrder_Supplier": "BIRRIFICIO"}, )" + line});
    make.push_back({{"doc", kReturnsToSupplierNs},
                    R"({"header": {"ERP_SaleDoc_CustSupp": "BIRRIFICIO"}, )" + line});
    make.push_back(Deletion(kItemSuppliersNs, "Item=VINO6&Supplier=FORN8"));
    const Words association = {"doc", kItemSuppliersNs, "--key", "Item=VINO6&Supplier=BIRRIFICIO"};
    const std::string uses = InUse(
        "pallet unit bought VINO6 PAL8",
        "1 item's pallet receipt unit names it; 1 purchase document line names it; 1 purchase "
        "order line names it; 1 line of returns to suppliers names it");
    return {
        "BoughtPalletUnitOfAnItemAndItsLines",
        make,
        {{{association,
           R"({"grid": "AssociazioneVuoti", "lines": [{"row": 1, "IsPallet": false}]})"},
          uses,
          {}},
         {{association, R"({"grid": "AssociazioneVuoti", "lines": [{"row": 1, "delete": true}]})"},
          uses,
          {"pallet unit bought: ERP_ItemsGoodsData.Item,PalletReceiptUoM",
           "pallet unit bought: ERP_PurchaseDocDetail.Item,Pallet",
           "pallet unit bought: ERP_PurchaseOrdDetails.Item,Pallet",
           "pallet unit bought: ERP_SaleDocDetail.Item,Pallet"}}},
        {Deletion(kBillOfLadingNs, "PurchaseDocId=1"),
         Deletion(kPurchaseOrdersNs, "PurchaseOrdId=1"),
         Deletion(kReturnsToSupplierNs, "SaleDocId=1"),
         {{"doc", kItemsNs, "--key", "Item=VINO6"}, R"({"header": {"PalletReceipt": ""}})"}}};
}

// An order line a cargo plan carries: the refusal names the plan. Re-itemised, the line stays on
// its plan, which takes the new item's weight, as a plan of the order entered so would.
UseCase OrderLineOnACargoPlan() {
    return {
        "OrderLineOnACargoPlan",
        {{{"doc", kVehiclesNs}, R"({"header": {"VE_Vehicles_Vehicle": "V9"}})"},
         {{"doc", kSaleOrdersNs},
          R"({"header": {"ERP_SalesOrder_CustSupp": "BAR01"},
                  "lines": [{"Item": "BIRRA66", "Qty": 12}, {"Item": "BIRRA66", "Qty": 24}]})"},
         {{"doc", kCargoPlansNs},
          R"({"header": {"CP_CargoPlan_Vehicle": "V9", "CP_CargoPlan_DeliveryDate": "2026-03-20"},
                  "lines": [{"NROrdine": "1", "Position": 1}]})"}},
        {{{{"doc", kSaleOrdersNs, "--key", "SaleOrdId=1"},
           R"({"lines": [{"row": 1, "delete": true}]})"},
          InUse("sale order line 1", "1 cargo plan line names it (cargo plan 26/00001)"),
          {"sale order line: CP_CargoPlanDetail.SaleOrd_Id,SaleOrdSubId"}}},
        {Deletion(kCargoPlansNs, "CargoPlan_Id=1")}};
}

// A lot of an item kept by lot, received by a bill line; a bill line naming a lot the item does
// not have is refused, and goes through once the lot is entered.
UseCase LotOfABillLine() {
    const auto bill = [](const std::string& lot) {
        return Step{{"doc", kBillOfLadingNs},
                    R"({"header": {"ERP_PurchaseDoc_Supplier": "FORN9",
                        "ERP_PurchaseDoc_Reason": "ACQ9"},
                        "lines": [{"Item": "LOTTO9", "Qty": 6, "UnitValue": 2, "Lot": ")" +
                        lot + R"("}]})"};
    };
    return {
        "LotOfABillLine",
        {NewRecord(kSuppliersNs, R"("ERP_CustSupp_CustSupp": "FORN9")"),
         Reason("ACQ9"),
         NewRecord(kItemsNs, R"("ERP_Item_Item": "LOTTO9", "ERP_Item_BaseUoM": "BT",
                                  "ERP_ItemsGoodsData_LotManaged": true)"),
         {{"doc", kLotsNs, "--key", "Item=LOTTO9"}, R"({"lines": [{"Lot": "L1"}]})"},
         bill("L1")},
        {{{{"doc", kLotsNs, "--key", "Item=LOTTO9"}, R"({"lines": [{"row": 1, "delete": true}]})"},
          InUse("lot LOTTO9 L1", "1 purchase document line names it"),
          {"lot: ERP_PurchaseDocDetail.Item,Lot"}},
         {bill("NOPE"), "lot LOTTO9 NOPE, named by purchase document lines, does not exist", {}}},
        {Deletion(kBillOfLadingNs, "PurchaseDocId=1"),
         {{"doc", kLotsNs, "--key", "Item=LOTTO9"}, R"({"lines": [{"Lot": "NOPE"}]})"}}};
}

// An e-AD of two body lines imported from its IE801, with the customs' codes the company loads.
std::vector<Step> ImportedEad() {
    return {NewRecord("Calicore.QVTeleAccise.Documents.TeleAcciseDefault",
                      R"("QV_TeleAcciseDefault_CodeUA": "UA01")"),
            {{"sqlite3"},
             "INSERT INTO DAA_T012 (CPA, Descrizione) VALUES ('B000', 'Birra');"
             "INSERT INTO DAA_T015 (Codice, Descrizione) VALUES ('8', 'Sconosciuta');"
             "INSERT INTO DAA_T020 (Codice, Descrizione) VALUES ('1', 'Taglio');"
             "INSERT INTO DAA_T023 (Codice, Descrizione) VALUES ('4', 'Esito');"
             "INSERT INTO DAA_T024 (Codice, Descrizione) VALUES ('S', 'Calo');"
             "INSERT INTO DAA_T025 (Codice, Descrizione) VALUES ('3', 'Motivo')"},
            {{"write", "IE801.xml"}, R"(<?xml version="1.0" encoding="UTF-8"?>
<IE801 xmlns="urn:publicid:-:EC:DGTAXUD:EMCS:PHASE3:IE801:V3.01"><Body><EADContainer>
 <ExciseMovementEad><AdministrativeReferenceCode>26ITAAA00000000000009</AdministrativeReferenceCode></ExciseMovementEad>
 <DeliveryPlaceTrader><TraderName>Magazzino Po</TraderName><StreetName>Via Po</StreetName><City>Torino</City></DeliveryPlaceTrader>
 <HeaderEad><SequenceNumber>1</SequenceNumber><DestinationTypeCode>8</DestinationTypeCode></HeaderEad>
 <BodyEad><BodyRecordUniqueReference>1</BodyRecordUniqueReference><ExciseProductCode>B000</ExciseProductCode><Quantity>120</Quantity></BodyEad>
 <BodyEad><BodyRecordUniqueReference>2</BodyRecordUniqueReference><ExciseProductCode>B000</ExciseProductCode><Quantity>60</Quantity></BodyEad>
</EADContainer></Body></IE801>)"},
            {{"ead", "import", "--file", "{folder}/IE801.xml"},
             R"({"header": {"DAA_Destinazione_NrCivicoDestinazione": "7"}})"}};
}

// Body line 2 of an e-AD, named by a package, a wine operation and a reason of the receipt. An
// e-AD deleted whole goes with what its own rows say of its lines; a package of a line the e-AD
// does not have is refused, and goes through once the line is there.
UseCase BodyLineOfAnEad() {
    std::vector<Step> make = ImportedEad();
    const Step edit = {{"doc", kEadsNs, "--key", "DocId=1"}, ""};
    const auto edited = [&edit](const std::string& json) { return Step{edit.args, json}; };
    make.push_back(
        edited(R"({"grid": "ImballaggiBody", "lines": [{"RifDettaglio": 1, "NrImballaggi": 4}]})"));
    make.push_back(Deletion(kEadsNs, "DocId=1"));
    const std::vector<Step> again = ImportedEad();
    make.insert(make.end(), again.begin() + 2, again.end());
    make.push_back(
        edited(R"({"grid": "ImballaggiBody", "lines": [{"RifDettaglio": 2, "NrImballaggi": 5}]})"));
    make.push_back(edited(
        R"({"grid": "TrattamentiBody", "lines": [{"RifDettaglio": 2, "Trattamento": "1"}]})"));
    make.push_back(edited(R"({"header": {"DAA_NotaRicevimento_EsitoRicezione": "4",
        "DAA_NotaRicevimento_DataArrivo": "2026-03-09"}, "grid": "DettaglioBody",
        "lines": [{"row": 1, "IndicatoreCalo": "S", "CaloRilevato": 1, "QtaRifiutata": 1},
                  {"row": 2, "IndicatoreCalo": "S", "CaloRilevato": 2, "QtaRifiutata": 1}]})"));
    make.push_back(edited(R"({"grid": "MotiviInsoddisfazioneBody",
        "lines": [{"RifDettaglio": 2, "CodiceMotivo": "3", "InfoAggiuntive": "rotto"}]})"));
    return {
        "BodyLineOfAnEad",
        make,
        {{edited(R"({"grid": "DettaglioBody", "lines": [{"row": 2, "delete": true}]})"),
          InUse("e-AD body line 2",
                "1 e-AD package names it; 1 e-AD wine operation names it; 1 e-AD "
                "unsatisfactory reason names it"),
          {"e-AD body line: DAA_Imballaggi.DocId,RifDettaglio",
           "e-AD body line: DAA_Trattamenti.DocId,RifDettaglio",
           "e-AD body line: DAA_MotiviInsoddisfazione.DocId,SubId"}},
         {edited(
              R"({"grid": "ImballaggiBody", "lines": [{"RifDettaglio": 3, "NrImballaggi": 1}]})"),
          "e-AD body line 1 3, named by e-AD packages, does not exist",
          {}}},
        {edited(R"({"grid": "ImballaggiBody", "lines": [{"row": 1, "delete": true}]})"),
         edited(R"({"grid": "TrattamentiBody", "lines": [{"row": 1, "delete": true}]})"),
         edited(R"({"grid": "MotiviInsoddisfazioneBody", "lines": [{"row": 1, "delete": true}]})"),
         edited(R"({"grid": "DettaglioBody", "lines": [{"CPA": "B000", "Quantita": 10,
                 "IndicatoreCalo": "S", "CaloRilevato": 1, "QtaRifiutata": 1}]})")}};
}

}  // namespace row_kind_uses

std::vector<UseCase> RowKindUses() {
    using namespace row_kind_uses;
    return {PalletUnitOfAnItemAndItsLines(), BoughtPalletUnitOfAnItemAndItsLines(),
            OrderLineOnACargoPlan(), LotOfABillLine(), BodyLineOfAnEad()};
}

}  // namespace declared_uses
