#pragma once
#include "erp/sales/CInvoiceDoc.h"

namespace erp {

class DBTSaleOrdDetails;
class HKLCustSupp;
class HKLItemsForRadarSales;
class TSalesOrder;
class TSaleOrdDetails;

// The sale order: a header (TSalesOrder) and its lines, numbered per fiscal year; the header keeps
// the lines' total.
class DSalesOrder : public CInvoiceDoc {
    DECLARE_DYNCREATE(DSalesOrder)
public:
    DSalesOrder();
    ~DSalesOrder() override;

    TSalesOrder* GetHeader() const;
    DBTSaleOrdDetails* GetLinesDBT() const;
    HKLCustSupp* GetHKLCustSupp() const { return m_pHKLCustSupp; }
    HKLItemsForRadarSales* GetHKLItems() const { return m_pHKLItems; }

    // The line's item changed: it is priced for the customer and date, and calculated.
    bool DoItemChanged(TSaleOrdDetails* line, HotKeyLink* itemLookup = nullptr);
    bool CalculateLine(TSaleOrdDetails* line);

protected:
    bool OnAttachData() override;
    bool OnInitDocument() override;
    bool OnPrepareAuxData() override;
    bool OnOkTransaction() override;

    bool GetLineColumns(SqlRecord* line, InvoiceLineColumns& columns) const override;
    DBTSlaveBuffered* GetInvoiceLines() const override;
    void OnTotalsCalculated(const InvoiceTotals& totals) override;

private:
    void ShowProvisionalNumber();
    void OnItemChanged();

    HKLCustSupp* m_pHKLCustSupp = nullptr;
    HKLItemsForRadarSales* m_pHKLItems = nullptr;
};

}  // namespace erp
