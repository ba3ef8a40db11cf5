#pragma once
// The sales grid's calculations on the host document's lines as the user edits them: packs,
// pallets and the base quantity, weights, the excise and the profitability, the lot of a
// line whose quantity is derived again, the deposit line's description, and the customer's
// typical price or discount asked after a change.
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

namespace erp {
class TInventoryReasons;
class TSaleDocDetail;
}  // namespace erp

namespace hubsaleshooks {

class CDSalesGrigliaVuoti;

class TB_EXPORT SalesLineCalculations {
public:
    explicit SalesLineCalculations(CDSalesGrigliaVuoti& grid) : m_Grid(grid) {}
    SalesLineCalculations(const SalesLineCalculations&) = delete;
    SalesLineCalculations& operator=(const SalesLineCalculations&) = delete;

    void RecalculateLine(erp::TSaleDocDetail* line);
    void RefreshTotals();
    void CalcolaQtaVuoti(erp::TSaleDocDetail* line, int detailFlag);
    void CalcolaQtaVuoti();
    void PreparaLinePerGestioneVuoti(erp::TSaleDocDetail* line);
    void PreparaLinePerGestioneVuoti();
    void DoQuantity(erp::TSaleDocDetail* line);
    void DoNrPedane(erp::TSaleDocDetail* line);
    void DoCodicePedana(erp::TSaleDocDetail* line);
    void DoItem(erp::TSaleDocDetail* line);
    void DoUnitValue(erp::TSaleDocDetail* line, int fromValueChange);
    void CaricaDatiAccisa(erp::TSaleDocDetail* line);
    void RicalcolaAccisa(int copyFromReference);
    void ReCalculateLine();
    void DoEntryReasonHeadData(const erp::TInventoryReasons* reason);
    void ApplyHeaderReason();
    void RefreshRows();

    void OnItemChanged();
    void OnInvRsnChanged();
    void OnQuantityChanged();
    void OnUnitValueChanged();
    void OnDiscountChanged();
    void OnCodicePedanaChanged();
    void OnNrPedaneChanged();
    void OnPedaneAutoChanged();
    void OnControlloPrezzo();
    void OnControlloDiscount();

private:
    bool IsLotManaged(const erp::TSaleDocDetail& line);
    void RicalcoloLotto(erp::TSaleDocDetail& line);
    void AggiornaPesiVolumi(erp::TSaleDocDetail& line, bool totalsAlways);
    // The excise amount of the line as its price list says, profitability on the sale price.
    void ApplyExcise(erp::TSaleDocDetail& line);
    // The excise columns of the sales line the line was made from.
    void CopyExciseFromReference(erp::TSaleDocDetail& line);
    bool IsDepositItem(const DataStr& item);
    void RestoreFromItem(erp::TSaleDocDetail& line);
    // The customer's typical price or discount of the line's item, asked before it is written.
    void ControlloTipico(bool price);

    CDSalesGrigliaVuoti& m_Grid;
};

}  // namespace hubsaleshooks
