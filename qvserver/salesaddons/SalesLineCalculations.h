#pragma once
// The sales grid's part of the line calculations: the sales document as the grids' shared
// GridLineCalculations see it (its lines, their recalculation, weights through the shipping
// data, the excise of the delivery note a line was made from), the members the grid hands
// over to, and what only sales documents do: the deposit line's description and the return's
// invoicing flag from its reason.
#include "qvserver/components/GridLineCalculations.h"
#include "qvserver/components/GridLineDocument.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

namespace erp {
class TInventoryReasons;
class TSaleDocDetail;
}  // namespace erp

namespace hubsaleshooks {

class CDSalesGrigliaVuoti;

class TB_EXPORT SalesLineCalculations : public hubparts::GridLineDocument {
public:
    explicit SalesLineCalculations(CDSalesGrigliaVuoti& grid);
    SalesLineCalculations(const SalesLineCalculations&) = delete;
    SalesLineCalculations& operator=(const SalesLineCalculations&) = delete;

    erp::CInvoiceDoc* GetInvoiceDoc() const override;
    DBTSlaveBuffered* GetLinesDBT() const override;
    bool LineOf(SqlRecord* record, hubparts::GridLine& line) const override;
    DataStr HeaderPriceList() const override;
    void RecalculateLine(hubparts::GridLine& line) override;
    // The excise columns of the sales line the line was made from, else of the sale-order
    // line it delivers.
    void CopyExciseFromSource(hubparts::GridLine& line) override;
    // Through the host's shipping client document.
    void UpdateWeights(hubparts::GridLine& line, bool totalsAlways) override;

    void RecalculateLine(erp::TSaleDocDetail* line);
    void RefreshTotals() { m_Shared.RefreshTotals(); }
    // A null line only rebuilds the grid.
    void CalcolaQtaVuoti(erp::TSaleDocDetail* line, int detailFlag);
    void CalcolaQtaVuoti() { m_Shared.CalcolaQtaVuoti(); }
    void PreparaLinePerGestioneVuoti(erp::TSaleDocDetail* line);
    void PreparaLinePerGestioneVuoti() { m_Shared.PreparaLinePerGestioneVuoti(); }
    void DoQuantity(erp::TSaleDocDetail* line);
    void DoNrPedane(erp::TSaleDocDetail* line);
    void DoCodicePedana(erp::TSaleDocDetail* line);
    void DoItem(erp::TSaleDocDetail* line);
    void DoUnitValue(erp::TSaleDocDetail* line, int fromValueChange);
    void CaricaDatiAccisa(erp::TSaleDocDetail* line);
    void RicalcolaAccisa(int copyFromReference) {
        m_Shared.RicalcolaAccisa(copyFromReference != 0);
    }
    void ReloadItemExcise() { m_Shared.ReloadItemExcise(); }
    void RecordExciseActs() { m_Shared.RecordExciseActs(); }
    void ForgetExciseActs() { m_Shared.ForgetExciseActs(); }
    void ExciseActsDone() { m_Shared.ExciseActsDone(); }
    void ReCalculateLine();
    void DoEntryReasonHeadData(const erp::TInventoryReasons* reason);
    void ApplyHeaderReason();
    void RefreshRows();

    bool TakesTypedValue(const DataObj* typed) { return m_Shared.TakesTypedValue(typed); }
    bool LinesCountTheirPacks() const { return m_Shared.LinesCountTheirPacks(); }

    void OnItemChanged();
    void OnInvRsnChanged();
    void OnQuantityChanged(bool typed) { m_Shared.OnQuantityChanged(typed); }
    void OnUnitValueChanged() { m_Shared.OnUnitValueChanged(); }
    void OnDiscountChanged() { m_Shared.OnDiscountChanged(); }
    void OnCodicePedanaChanged() { m_Shared.OnCodicePedanaChanged(); }
    void OnNrPedaneChanged() { m_Shared.OnNrPedaneChanged(); }
    void OnPedaneAutoChanged() { m_Shared.OnPedaneAutoChanged(); }
    void OnControlloPrezzo() { m_Shared.AskTypicalPrice(true); }
    void OnControlloDiscount() { m_Shared.AskTypicalPrice(false); }

private:
    // False for a null line.
    bool ViewOf(erp::TSaleDocDetail* line, hubparts::GridLine& view) const;
    bool IsDepositItem(const DataStr& item);
    void RestoreFromItem(erp::TSaleDocDetail& line);

    CDSalesGrigliaVuoti& m_Grid;
    hubparts::GridLineCalculations m_Shared;
};

}  // namespace hubsaleshooks
