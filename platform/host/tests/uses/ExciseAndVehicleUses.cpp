// Records named by the fleet and the cargo plans (a vehicle's storage, turns and expiry rows, the
// turns of customers and of their branches, the vehicle and the items of a plan) and by the
// excise data (the registers and reasons of an inventory reason, the periods of corrections,
// the excise lines a purchase bill writes).
#include <string>
#include <vector>

#include "DeclaredUse.h"

namespace declared_uses {

namespace {

constexpr const char* kTurnsNs = "Calicore.RovirAdAvorov.Documents.Turns";
constexpr const char* kExpiriesNs = "Calicore.RovirAdAvorov.Documents.Expirations";
constexpr const char* kRegistersNs = "Calicore.QVTeleAccise.Documents.ProtocolliRegistri";
constexpr const char* kMovementReasonsNs = "Calicore.QVTeleAccise.Documents.CausaliMovimentazione";
constexpr const char* kStripReasonsNs = "Calicore.QVTeleAccise.Documents.CausaliContrassegni";
constexpr const char* kPeriodsNs = "Calicore.QVTeleAccise.Documents.Periodi";
constexpr const char* kCorrectionsNs = "Calicore.QVTeleAccise.Documents.Ravvedimenti";

// The fleet's own rows: a vehicle loading from a storage of its own, serving a turn, with an
// expiry row of a type and a supplier; all of them go from the vehicle, which stays.
UseCase FleetOfAVehicle() {
    return {"FleetOfAVehicle",
            {{{"doc", kStoragesNs}, R"({"header": {"ERP_Storages_Storage": "FURGONE"}})"},
             {{"doc", kTurnsNs}, R"({"header": {"CP_Turns_VehicleTurn": "SUD"}})"},
             {{"doc", kExpiriesNs}, R"({"header": {"VE_Expirations_Expiration": "REV"}})"},
             {{"doc", kSuppliersNs}, R"({"header": {"ERP_CustSupp_CustSupp": "OFFICINA"}})"},
             {{"doc", kVehiclesNs},
              R"({"header": {"VE_Vehicles_Vehicle": "V1", "VE_Vehicles_Storage": "FURGONE"},
                  "grid": "VehicleTurns", "lines": [{"VehicleTurn": "SUD"}]})"},
             {{"doc", kVehiclesNs, "--key", "Vehicle=V1"},
              R"({"grid": "VehicleExpiration",
                  "lines": [{"Tipo Scadenza": "REV", "Data Scadenza": "2026-06-30",
                             "Fornitore": "OFFICINA"}]})"}},
            {{Deletion(kStoragesNs, "Storage=FURGONE"),
              InUse("storage FURGONE", "1 vehicle names it"),
              {"storage: VE_Vehicles.Storage"}},
             {Deletion(kTurnsNs, "VehicleTurn=SUD"),
              InUse("turn SUD", "1 vehicle names it"),
              {"turn: CP_VehicleTurns.VehicleTurn"}},
             {Deletion(kExpiriesNs, "Expiration=REV"),
              InUse("expiry type REV", "1 expiry row of vehicles names it"),
              {"expiry type: VE_VehicleExpirations.ExpirationType"}},
             {Deletion(kSuppliersNs, "CustSupp=OFFICINA"),
              InUse("supplier OFFICINA", "1 expiry row of vehicles names it"),
              {"supplier: VE_VehicleExpirations.Supplier"}}},
            {{{"doc", kVehiclesNs, "--key", "Vehicle=V1"},
              R"({"header": {"VE_Vehicles_Storage": null}})"},
             {{"doc", kVehiclesNs, "--key", "Vehicle=V1"},
              R"({"grid": "VehicleTurns", "lines": [{"row": 1, "delete": true}]})"},
             {{"doc", kVehiclesNs, "--key", "Vehicle=V1"},
              R"({"grid": "VehicleExpiration", "lines": [{"row": 1, "delete": true}]})"}}};
}

// A customer delivered on one turn, its branch on another; both go with the customer.
UseCase TurnsOfACustomer() {
    return {"TurnsOfACustomer",
            {{{"doc", kTurnsNs}, R"({"header": {"CP_Turns_VehicleTurn": "NORD"}})"},
             {{"doc", kTurnsNs}, R"({"header": {"CP_Turns_VehicleTurn": "EST"}})"},
             {{"doc", kCustomersNs},
              R"({"header": {"ERP_CustSupp_CustSupp": "GIRI", "Giro": "NORD"},
                  "grid": "CustSuppBranches", "lines": [{"Branch": "B1", "VehicleTurn": "EST"}]})"}},
            {{Deletion(kTurnsNs, "VehicleTurn=NORD"),
              InUse("turn NORD", "1 customer names it"),
              {"turn: ERP_CustSuppCustomerOptions.VehicleTurn"}},
             {Deletion(kTurnsNs, "VehicleTurn=EST"),
              InUse("turn EST", "1 customer branch names it"),
              {"turn: ERP_CustSuppBranches.VehicleTurn"}}},
            {Deletion(kCustomersNs, "CustSupp=GIRI")}};
}

// A plan loading a vehicle of its own with an order line of an item of its own.
UseCase VehicleAndItemOfACargoPlan() {
    return {
        "VehicleAndItemOfACargoPlan",
        {{{"doc", kVehiclesNs}, R"({"header": {"VE_Vehicles_Vehicle": "V2"}})"},
         {{"doc", kItemsNs}, R"({"header": {"ERP_Item_Item": "SIDRO", "ERP_Item_BaseUoM": "BT"}})"},
         {{"doc", kSaleOrdersNs},
          R"({"header": {"ERP_SalesOrder_CustSupp": "BAR01"},
                  "lines": [{"Item": "SIDRO", "Qty": 12}]})"},
         {{"doc", kCargoPlansNs},
          R"({"header": {"CP_CargoPlan_Vehicle": "V2", "CP_CargoPlan_DeliveryDate": "2026-03-20"},
                  "lines": [{"NROrdine": "1", "Position": 1}]})"}},
        {{Deletion(kVehiclesNs, "Vehicle=V2"),
          InUse("vehicle V2", "1 cargo plan names it"),
          {"vehicle: CP_CargoPlan.Vehicle"}},
         {Deletion(kItemsNs, "Item=SIDRO"),
          "1 cargo plan line names it",
          {"item: CP_CargoPlanDetail.Item"}}},
        {Deletion(kCargoPlansNs, "CargoPlan_Id=1"), Deletion(kSaleOrdersNs, "SaleOrdId=1")}};
}

// The excise data of an inventory reason: the register it books in, its movement and
// discharge reasons and its tax-stamp reason; they go with the inventory reason.
UseCase ExciseCodesOfAnInventoryReason() {
    std::vector<Step> make = {
        {{"doc", kRegistersNs},
         R"({"header": {"QV_Register_RegisterType": "R1", "QV_Register_RegisterRef": "RF"},
             "lines": [{"AnnoFiscale": "2026", "NrProtocollo": "P-26"}]})"},
        {{"doc", kStripReasonsNs}, R"({"header": {"QV_StripReason_Reason": "ST"}})"}};
    for (const char* code : {"MV", "SC"})
        make.push_back(
            {{"doc", kMovementReasonsNs},
             std::string(R"({"header": {"QV_MovementReason_Reason": ")") + code + R"("}})"});
    make.push_back({{"doc", kReasonsNs},
                    R"({"header": {"ERP_InventoryReasons_Reason": "ACC",
                        "QV_InlandDutyReason_UseRegister": true,
                        "QV_InlandDutyReason_RegisterCharge": true,
                        "QV_InlandDutyReason_RegisterType": "R1",
                        "QV_InlandDutyReason_MovementReason": "MV",
                        "QV_InlandDutyReason_DischargeReason": "SC",
                        "QV_InlandDutyReason_StripReason": "ST"}})"});
    const std::string uses = "1 inventory reason names it";
    return {"ExciseCodesOfAnInventoryReason",
            make,
            {{Deletion(kRegistersNs, "RegisterType=R1"),
              InUse("register R1", uses),
              {"register: QV_InlandDutyReason.RegisterType"}},
             {Deletion(kMovementReasonsNs, "Reason=MV"),
              InUse("movement reason MV", uses),
              {"movement reason: QV_InlandDutyReason.MovementReason"}},
             {Deletion(kMovementReasonsNs, "Reason=SC"),
              InUse("movement reason SC", uses),
              {"movement reason: QV_InlandDutyReason.DischargeReason"}},
             {Deletion(kStripReasonsNs, "Reason=ST"),
              InUse("tax-stamp reason ST", uses),
              {"tax-stamp reason: QV_InlandDutyReason.StripReason"}}},
            {Deletion(kReasonsNs, "Reason=ACC")}};
}

UseCase PeriodOfACorrection() {
    return {"PeriodOfACorrection",
            {{{"doc", kPeriodsNs}, R"({"header": {"QV_Period_Period": "M01"}})"},
             {{"doc", kCorrectionsNs},
              R"({"header": {"QV_Reformation_Period": "M01",
                  "QV_Reformation_ReformationDate": "2026-03-10"}})"}},
            {{Deletion(kPeriodsNs, "Period=M01"),
              InUse("period M01", "1 correction names it"),
              {"period: QV_Reformation.Period"}}},
            {Deletion(kCorrectionsNs, "IdReformation=1")}};
}

// A bill of lading of an excise item writes its excise line, naming the item and the bill's
// reason; the line goes with the bill.
UseCase ExciseLineOfABill() {
    return {"ExciseLineOfABill",
            {{{"doc", kReasonsNs}, R"({"header": {"ERP_InventoryReasons_Reason": "CARICO"}})"},
             {{"doc", kSuppliersNs}, R"({"header": {"ERP_CustSupp_CustSupp": "DISTILLERIA"}})"},
             {{"doc", kItemsNs},
              R"({"header": {"ERP_Item_Item": "GRAPPA", "ERP_Item_BaseUoM": "BT",
                  "QV_InlandDutyItems_IsInlandDuty": true,
                  "QV_InlandDutyItems_IFShare": 8000}})"},
             {{"doc", kBillOfLadingNs},
              R"({"header": {"ERP_PurchaseDoc_Supplier": "DISTILLERIA",
                  "ERP_PurchaseDoc_Reason": "CARICO"},
                  "lines": [{"Item": "GRAPPA", "UoM": "BT", "Qty": 12, "UnitValue": 10}]})"}},
            {{Deletion(kItemsNs, "Item=GRAPPA"),
              "1 excise line of documents names it",
              {"item: QV_InlandDutyDoc.Item"}},
             {Deletion(kReasonsNs, "Reason=CARICO"),
              "1 excise line of documents names it",
              {"inventory reason: QV_InlandDutyDoc.Reason"}}},
            {Deletion(kBillOfLadingNs, "PurchaseDocId=1")}};
}

}  // namespace

std::vector<UseCase> ExciseAndVehicleUses() {
    return {FleetOfAVehicle(),
            TurnsOfACustomer(),
            VehicleAndItemOfACargoPlan(),
            ExciseCodesOfAnInventoryReason(),
            PeriodOfACorrection(),
            ExciseLineOfABill()};
}

}  // namespace declared_uses
