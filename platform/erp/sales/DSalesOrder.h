#pragma once
#include "erp/sales/CQuotaOrderDoc.h"

namespace erp {

class DBTSaleOrdDetails;
class HKLCustSuppBranches;
class HKLSaleAreas;
class TSalesOrder;
class TSaleOrdDetails;

// The sale order: a header (TSalesOrder) and its lines, numbered per fiscal year; the header keeps
// the lines' total.
class DSalesOrder : public CQuotaOrderDoc {
    DECLARE_DYNCREATE(DSalesOrder)
public:
    DSalesOrder();
    ~DSalesOrder() override;

    TSalesOrder* GetHeader() const;
    DBTSaleOrdDetails* GetLinesDBT() const;
    // The ship-to branch is one of the order's customer's; the area one the company keeps.
    HKLCustSuppBranches* GetHKLBranches() const { return m_pHKLBranches; }
    HKLSaleAreas* GetHKLAreas() const { return m_pHKLAreas; }

    // The line's item changed: it is priced for the customer and date, and calculated.
    bool DoItemChanged(TSaleOrdDetails* line, HotKeyLink* itemLookup = nullptr);
    bool CalculateLine(TSaleOrdDetails* line);
    // The line's weights and volume from its item's goods data (0 for a line not of goods).
    void CalculatePesiVolumi(TSaleOrdDetails& line);
    // The order's totals: the amounts and the weights and volume of its storable lines.
    void CalculateTotalsGoods();

protected:
    bool OnAttachData() override;
    bool OnInitDocument() override;
    bool OnPrepareAuxData() override;
    bool OnBeforeOkTransaction() override;
    bool OnOkTransaction() override;
    bool OnAfterStoreData() override;
    bool OnOkDelete() override;

    bool GetLineColumns(SqlRecord* line, InvoiceLineColumns& columns) const override;
    DBTSlaveBuffered* GetInvoiceLines() const override;
    bool GetHeaderColumns(HeaderColumns& columns) const override;
    void ForgetWeights(SqlRecord& line) override;

private:
    // The branch lookup looks among the branches of the customer typed.
    void OnCustomerChanged();

    HKLCustSuppBranches* m_pHKLBranches = nullptr;
    HKLSaleAreas* m_pHKLAreas = nullptr;
};

}  // namespace erp
