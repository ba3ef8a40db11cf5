#pragma once
// What the sale order and the customer quotation share: a header and its priced lines,
// numbered per fiscal year on the header's date; the lines are priced for the header's
// customer with no price list, and the header keeps their total.
#include "erp/sales/CInvoiceDoc.h"
#include "erp/sales/SalesControlIds.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"

namespace erp {

class HKLCustSupp;
class HKLItemsForRadarSales;

class CQuotaOrderDoc : public CInvoiceDoc {
    DECLARE_DYNAMIC(CQuotaOrderDoc)
public:
    ~CQuotaOrderDoc() override;

    HKLCustSupp* GetHKLCustSupp() const { return m_pHKLCustSupp; }
    HKLItemsForRadarSales* GetHKLItems() const { return m_pHKLItems; }

protected:
    // The header's columns the document fills and keeps.
    struct HeaderColumns {
        DataDate* Date = nullptr;
        DataStr* Number = nullptr;
        DataStr* CustSupp = nullptr;
        DataMon* TaxableAmount = nullptr;
    };

    CQuotaOrderDoc(DWORD numberingKind, UINT dateControl, const ids::LineColumnIds& columns,
                   UINT linesControl);
    // False while the document has no header.
    virtual bool GetHeaderColumns(HeaderColumns& columns) const = 0;
    // After the data blocks.
    void AttachLookups();

    bool OnPrepareAuxData() override;
    bool OnOkTransaction() override;
    void OnTotalsCalculated(const InvoiceTotals& totals) override;

    // The line's item changed: the weights it carries were the old item's, and go (the save
    // weighs the line again); it is priced for the customer and date, and calculated.
    bool PriceLine(SqlRecord* line, HotKeyLink* itemLookup);
    virtual void ForgetWeights(SqlRecord& line) = 0;
    bool CalculateLineValues(SqlRecord* line);

private:
    void ShowProvisionalNumber();
    void OnItemChanged();

    const DWORD m_NumberingKind;
    HKLCustSupp* m_pHKLCustSupp = nullptr;
    HKLItemsForRadarSales* m_pHKLItems = nullptr;
};

}  // namespace erp
