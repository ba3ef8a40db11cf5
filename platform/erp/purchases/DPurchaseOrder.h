#pragma once
// The purchase order ("ERP.Purchases.Documents.PurchaseOrder"): a header (supplier, date,
// number) and its lines, numbered per fiscal year. An order moves no stock: its save stores
// the order and nothing else. Lines are calculated as on the purchase documents.
#include "erp/sales/CInvoiceDoc.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

namespace erp {

class DBTPurchaseOrdDetails;
class HKLCustSupp;
class TPurchaseOrder;
class TPurchaseOrdDetails;

class TB_EXPORT DPurchaseOrder : public CInvoiceDoc {
    DECLARE_DYNCREATE(DPurchaseOrder)
public:
    DPurchaseOrder();
    ~DPurchaseOrder() override;

    TPurchaseOrder* GetHeader() const;
    DBTPurchaseOrdDetails* GetLinesDBT() const;
    HKLCustSupp* GetSupplierLink() const { return m_pSupplierLink; }

    // The line's net price after its discount formula, and its amount.
    void CalculateDiscount(SqlRecord* line) { CalculateValues(line); }
    void CalculateBase(SqlRecord* line) { CalculateValues(line); }
    // A goods line's weights and volume from its item's goods data.
    void CalculatePesiVolumi(TPurchaseOrdDetails& line);
    // The header's weights and volume of the goods lines.
    void CalculateTotalsGoods();
    // The lines carry the header's supplier, but for one a person typed on a line: a line
    // whose supplier is the one the header had (or none) takes the header's new one.
    void DoSupplierChanged();

protected:
    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    bool OnBeforeOkTransaction() override;
    bool OnOkTransaction() override;
    bool OnAfterStoreData() override;

    bool GetLineColumns(SqlRecord* line, InvoiceLineColumns& columns) const override;
    DBTSlaveBuffered* GetInvoiceLines() const override;
    void OnTotalsCalculated(const InvoiceTotals& totals) override;

private:
    HKLCustSupp* m_pSupplierLink = nullptr;
    // The header's supplier the lines were last given.
    DataStr m_LinesSupplier;
};

}  // namespace erp
