#pragma once
#include "erp/sales/CInvoiceDoc.h"

namespace erp {

class DBTCustQuotasDetail;
class HKLCustSupp;
class HKLItemsForRadarSales;
class TCustQuotas;
class TCustQuotasDetail;

// The customer quotation: a header (TCustQuotas) and its lines, numbered per fiscal year; the
// header keeps the lines' total.
class DCustQuota : public CInvoiceDoc {
    DECLARE_DYNCREATE(DCustQuota)
public:
    DCustQuota();
    ~DCustQuota() override;

    TCustQuotas* GetHeader() const;
    DBTCustQuotasDetail* GetLinesDBT() const;
    HKLCustSupp* GetHKLCustSupp() const { return m_pHKLCustSupp; }
    HKLItemsForRadarSales* GetHKLItems() const { return m_pHKLItems; }

    // The line's item changed: it is priced for the customer and date, and calculated.
    bool DoItemChanged(TCustQuotasDetail* line, HotKeyLink* itemLookup = nullptr);
    bool CalculateLine(TCustQuotasDetail* line);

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
