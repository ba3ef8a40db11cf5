#pragma once
// The cargo plan ("Piano Di Carico"): what one vehicle carries on one delivery run. A header
// with vehicle, driver, delivery date and the totals of weight and volume, and one line per
// sale-order line loaded. Lines are entered by order number, then by the order line's
// position; the rest fills itself. The wizard drives it without a window through
// ADMCargoPlanObj.
#include <string>

#include "roviradavorov/components/ADMCargoPlanObj.h"
#include "roviradavorov/documents/DBTCargoPlan.h"
#include "roviradavorov/documents/DBTCargoPlanDetail.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {
class HKLItemsByGoodType;
class HKLSaleOrdDetails;
class HKLSaleOrdersToFulfill;
}  // namespace erp

namespace haultables {
class HKLDrivers;
class HKLVehicles;
}  // namespace haultables

namespace haulforms {

class TB_EXPORT DCargoPlan : public CAbstractFormDoc, public haulparts::ADMCargoPlanObj {
    DECLARE_DYNCREATE(DCargoPlan)
public:
    DCargoPlan();

    // ADMCargoPlanObj.
    CAbstractFormDoc* GetDocument() const override { return const_cast<DCargoPlan*>(this); }
    ADMObj* GetADM() override { return this; }
    haultables::TCargoPlan* GetHeader() const override;
    haultables::TCargoPlanDetail* GetDetail(int row) const override;
    haultables::TCargoPlanDetail* AddaLine() override;
    // The current line.
    haultables::TCargoPlanDetail* GetDetail() const;

    DBTCargoPlan* GetDBTCargoPlan() const;
    DBTCargoPlanDetail* GetDBTCargoPlanDetail() const;
    haultables::HKLVehicles* GetHKLVehicles() const { return m_pHKLVehicles; }
    haultables::HKLDrivers* GetHKLDrivers() const { return m_pHKLDrivers; }
    erp::HKLSaleOrdersToFulfill* GetHKLSaleOrders() const { return m_pHKLSaleOrders; }
    erp::HKLSaleOrdDetails* GetHKLSaleOrdDetails() const { return m_pHKLSaleOrdDetails; }
    erp::HKLItemsByGoodType* GetHKLItems() const { return m_pHKLItems; }

    void OnSaleOrdChanged();
    void OnSaleOrdDetailChanged();
    void OnLineCargoChanged();
    // Whether another line (another Line) carries the same order line.
    bool ChargedLine(const haultables::TCargoPlanDetail* line) const;
    // Weight and volume of the current line, then the totals.
    void DoCalculateWeights();
    // The header's totals: the sums of the lines' weights and volumes.
    void DoCalulateTotals();

protected:
    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    bool OnBeforeOkTransaction() override;
    bool OnOkTransaction() override;

private:
    bool Refuse(const std::string& text);
    // The order line the plan line carries, named by the line's sub-id, which the order's
    // renumbering does not move: a line given only a position (by an automation caller) takes
    // the sub-id of the order line there, a line that has its sub-id takes the position the
    // order now gives it. Empty when the order has the line, else why the plan cannot carry it.
    std::string TakeOrderLine(haultables::TCargoPlanDetail& line, int row);
    std::string PlanCarrying(const haultables::TCargoPlanDetail& line);

    haultables::HKLVehicles* m_pHKLVehicles = nullptr;
    haultables::HKLDrivers* m_pHKLDrivers = nullptr;
    erp::HKLSaleOrdersToFulfill* m_pHKLSaleOrders = nullptr;
    erp::HKLSaleOrdDetails* m_pHKLSaleOrdDetails = nullptr;
    erp::HKLItemsByGoodType* m_pHKLItems = nullptr;
};

}  // namespace haulforms
