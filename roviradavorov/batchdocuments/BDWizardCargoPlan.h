#pragma once
// The cargo-plan wizard: open sale orders of a selection are listed with their customer's or
// ship-to branch's delivery data, the user ticks those to load onto one vehicle (or names a
// vehicle per order), and one cargo plan is generated per vehicle through the plan
// document's automation interface, all plans in one transaction.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "roviradavorov/batchdocuments/DBTItemsList.h"
#include "roviradavorov/batchdocuments/DBTSalesOrderList.h"
#include "roviradavorov/batchdocuments/DBTVehiclesList.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/RowsAsRead.h"
#include "tboledb/RowsDigest.h"

class SqlTable;

namespace erp {
class HKLCustSupp;
class HKLSaleAreas;
class HKLSalesOrder;
class TSaleOrdDetails;
class TSaleOrdShipping;
class TSalesOrder;
}  // namespace erp
namespace haultables {
class HKLTurns;
class HKLVehicles;
class TSalesOrderList;
}  // namespace haultables
namespace haulparts {
class ADMCargoPlanObj;
}  // namespace haulparts

namespace haulbatches {

class OrderListFill;

class TB_EXPORT BDWizardCargoPlan : public CAbstractFormDoc {
    DECLARE_DYNCREATE(BDWizardCargoPlan)
public:
    BDWizardCargoPlan();
    ~BDWizardCargoPlan() override;

    // Start values of the selections.
    void InizializeSelections();
    // Lists the orders of the selection (page 2's Next); false when none was listed.
    bool RiempiListaOrdini();
    // A tick or untick of an order row.
    void DoSelectChange(haultables::TSalesOrderList* row);
    // The goods lines of one order, in line order.
    void EseguiQueryRighe(long orderId,
                          const std::function<void(const erp::TSaleOrdDetails&)>& each);
    // The goods lines of the orders `orderIds`, order after order by id and each in line
    // order: asked a lot of orders at a time, as a list holds thousands.
    void EseguiQueryRighe(const std::vector<long>& orderIds,
                          const std::function<void(const erp::TSaleOrdDetails&)>& each);
    // Reads the shipping data of the row's order.
    void EseguiQueryCodaMerce(const haultables::TSalesOrderList& row);
    void ScaricaAutomezzo();
    // Rebuilds the loads from the ticked rows; warns when the load of `warnFor` (the vehicle
    // whose order was just ticked) is over its capacities.
    void CaricaAutomezzo(const DataStr& warnFor = DataStr());
    // One cargo plan per vehicle (page 5's Next, the run command); false when nothing was
    // stored.
    bool EseguiRovirAdAvorov();
    // The state of the controls while no run is going on.
    void DisableControlsForBatch();

    bool IsOneVehicle() const { return !m_Automezzo.IsEmpty(); }
    // Whether a load is over a capacity by at least the quantity epsilon.
    static bool IsOverCapacity(double load, double capacity);
    // The capacity message for a load against capacities; empty when within them.
    static std::string CapacityText(double weight, double weightCapacity, double volume,
                                    double volumeCapacity);

    DBTSalesOrderList* GetOrderList() const { return m_pOrderList.get(); }
    DBTItemsList* GetItemsList() const { return m_pItemsList.get(); }
    DBTVehiclesList* GetVehiclesList() const { return m_pVehiclesList.get(); }
    erp::HKLCustSupp* GetHKLCliInizio() const { return m_pHKLCliInizio; }
    erp::HKLCustSupp* GetHKLCliFine() const { return m_pHKLCliFine; }
    erp::HKLCustSupp* GetHKLBodyCustomer() const { return m_pHKLBodyCustomer; }
    erp::HKLSalesOrder* GetHKLOrdInizio() const { return m_pHKLOrdInizio; }
    erp::HKLSalesOrder* GetHKLOrdFine() const { return m_pHKLOrdFine; }
    erp::HKLSaleAreas* GetHKLAreaInizio() const { return m_pHKLAreaInizio; }
    erp::HKLSaleAreas* GetHKLAreaFine() const { return m_pHKLAreaFine; }
    erp::HKLSaleAreas* GetHKLBodyArea() const { return m_pHKLBodyArea; }
    haultables::HKLVehicles* GetHKLAutomezzo() const { return m_pHKLAutomezzo; }
    haultables::HKLVehicles* GetHKLBodyVehicle() const { return m_pHKLBodyVehicle; }
    haultables::HKLTurns* GetHKLGiro() const { return m_pHKLGiro; }

    DataDate m_StartDate;
    DataDate m_EndingDate;
    DataBool m_ClientiTutti;
    DataBool m_ClientiSelezione;
    DataBool m_GiroSelezione;
    DataStr m_CliInizio;
    DataStr m_CliFine;
    DataStr m_GiroInizio;
    DataBool m_OrdCliTutti;
    DataBool m_OrdCliSelezione;
    DataStr m_NrOrdCliInizio;
    DataStr m_NrOrdCliFine;
    DataBool m_CityTutte;
    DataBool m_CitySelezione;
    DataStr m_CityInizio;
    DataStr m_CityFine;
    DataBool m_AreaTutte;
    DataBool m_AreaSelezione;
    DataStr m_AreaInizio;
    DataStr m_AreaFine;
    DataStr m_Automezzo;
    DataQty m_VehicleGrossWeight;
    DataQty m_VehicleGrossVolume;
    DataQty m_TotCarico;
    DataQty m_TotGrossVolume;
    DataQty m_ReportedWeight;
    DataQty m_ReportedVolume;
    DataDate m_DataConsegna;
    DataEnum m_MattinaPomeriggio{7010, 0};
    // The texts of the order grid's two legend pictures.
    DataStr m_LegendaGiornoConsegna;
    DataStr m_LegendaGiornoChiusura;

protected:
    bool OnAttachData() override;
    bool OnInitDocument() override;
    void OnBatchExecute() override;

private:
    friend class OrderListFill;

    void OnCustSellChanged();
    void OnFromCustomerChanged();
    void OnSelectionSaleOrdNoChanged();
    void OnDaNrOrdCliChanged();
    void OnSelezioneCityChanged();
    void OnDaCityChanged();
    void OnSelezioneAreaChanged();
    void OnDaAreaChanged();
    void OnGiroInizioChanged();
    void OnAutomezzoChanged();
    void OnSelChanged();
    void OnRowVehicleChanged();
    void OnCapacitaMessage();
    void OnNOAutomezzoMessage();

    // Empties the three lists and the load of the one vehicle.
    void ClearLists();
    void RestrictVehiclesToTurn();
    void AddItemsOf(const haultables::TSalesOrderList& row);
    void RemoveItemsOf(const haultables::TSalesOrderList& row);
    // The plans of the run inside the open transaction; false at the first failure, with the
    // reason in the messages.
    bool GeneratePlans(haulparts::ADMCargoPlanObj& plan);
    bool GeneratePlan(haulparts::ADMCargoPlanObj& plan, const DataStr& vehicle, bool allTicked);
    haultables::TSalesOrderList* CurrentOrderRow() const;
    // Keeps the listed orders as they are stored now: header, lines, shipping and plan lines.
    void ReadListedOrders();
    // The columns of an order line that a plan is made of, as the line reader holds them.
    std::vector<DataObj*> PlannedLineColumns() const;
    // The digests of the goods lines of the orders `orderIds` as a plan reads them now, by
    // order id (an order without goods lines has none).
    std::map<long, RowsDigest> PlannedLines(const std::vector<long>& orderIds);
    // Adds the line the line reader holds to `digest`.
    void AddPlannedLine(RowsDigest& digest) const;
    // Inside the run's transaction: whether every ticked order is stored as it was listed
    // (another user may have changed it, or planned it, meanwhile); names the first that is
    // not in the messages.
    bool TickedOrdersAsListed();
    bool HasTickedOrder() const;

    std::unique_ptr<DBTSalesOrderList> m_pOrderList;
    std::unique_ptr<DBTItemsList> m_pItemsList;
    std::unique_ptr<DBTVehiclesList> m_pVehiclesList;
    // The rows of the listed orders as they were listed, one reading a table.
    std::vector<RowsAsRead> m_OrdersRead;
    // The listed orders' goods lines as the list read them, by order: kept as the list's own
    // reading goes, since a second reading of tens of thousands of lines would cost as much.
    std::map<long, RowsDigest> m_ListedLines;
    std::unique_ptr<erp::TSalesOrder> m_pOrder;
    std::unique_ptr<SqlTable> m_pTblOrder;
    std::unique_ptr<erp::TSaleOrdDetails> m_pOrderLine;
    std::unique_ptr<SqlTable> m_pTblOrderLine;
    // The goods lines of a lot of orders, on the same line record.
    std::unique_ptr<SqlTable> m_pTblOrdersLines;
    std::unique_ptr<erp::TSaleOrdShipping> m_pShipping;
    std::unique_ptr<SqlTable> m_pTblShipping;
    erp::HKLCustSupp* m_pHKLCliInizio = nullptr;
    erp::HKLCustSupp* m_pHKLCliFine = nullptr;
    erp::HKLCustSupp* m_pHKLBodyCustomer = nullptr;
    erp::HKLSalesOrder* m_pHKLOrdInizio = nullptr;
    erp::HKLSalesOrder* m_pHKLOrdFine = nullptr;
    erp::HKLSaleAreas* m_pHKLAreaInizio = nullptr;
    erp::HKLSaleAreas* m_pHKLAreaFine = nullptr;
    erp::HKLSaleAreas* m_pHKLBodyArea = nullptr;
    haultables::HKLVehicles* m_pHKLAutomezzo = nullptr;
    haultables::HKLVehicles* m_pHKLBodyVehicle = nullptr;
    haultables::HKLTurns* m_pHKLGiro = nullptr;
};

}  // namespace haulbatches
