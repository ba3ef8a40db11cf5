/*
 * Builds the sale order's window from the outside in, each level adding the next. The view links
 * the header's fields to their controls and adds the tab manager; the manager adds the lines tab;
 * the tab links the grid to the document's lines; the grid adds its columns through
 * AddSalesLineColumns. The view, the tab and the grid add nothing when the document is not at
 * hand.
 */
#include "erp/sales/SalesOrderUi.h"

#include "erp/core/HKLCustSupp.h"
#include "erp/core/HKLCustSuppBranches.h"
#include "erp/items/HKLItemsForRadarSales.h"
#include "erp/sales/DBTSaleOrdDetails.h"
#include "erp/sales/DSalesOrder.h"
#include "erp/sales/HKLSaleAreas.h"
#include "erp/sales/SalesControlIds.h"
#include "erp/sales/SalesLineColumns.h"
#include "erp/sales/TSalesOrder.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

namespace {
// Only CSaleOrdTabManager::Customize below refers to this tab, so it can change without touching
// the header.
class CSalesOrderLinesTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CSalesOrderLinesTabDlg)
public:
    CSalesOrderLinesTabDlg() : CTabDialog("Lines", ids::SalesOrderLinesTab) {}
    void BuildDataControlLinks() override {
        if (DSalesOrder* document = GetDocumentAs<DSalesOrder>())
            AddLink(ids::SalesOrderLines, document->GetLinesDBT(),
                    RUNTIME_CLASS(CSalesOrderBodyEditRows), nullptr, "CSalesOrderBodyEditRows");
    }
};
IMPLEMENT_DYNCREATE(CSalesOrderLinesTabDlg, CTabDialog)
}  // namespace

IMPLEMENT_DYNCREATE(CSalesOrderView, CMasterFormView)
IMPLEMENT_DYNCREATE(CSaleOrdTabManager, CTabManager)
IMPLEMENT_DYNCREATE(CSalesOrderBodyEditRows, CBodyEdit)

void CSalesOrderView::BuildDataControlLinks() {
    DSalesOrder* document = GetDocumentAs<DSalesOrder>();
    TSalesOrder* header = document ? document->GetHeader() : nullptr;
    if (!header) return;
    // Each link is named by table and column, so OrderNo becomes the header's table name followed
    // by _OrderNo.
    const std::string table = header->GetTableName() + "_";
    AddLink(ids::SalesOrderNumber, table + "OrderNo", header, &header->OrderNo,
            RUNTIME_CLASS(CStrEdit));
    AddLink(ids::SalesOrderDate, table + "OrderDate", header, &header->OrderDate,
            RUNTIME_CLASS(CDateEdit));
    AddLink(ids::SalesOrderCustomer, table + "CustSupp", header, &header->CustSupp,
            RUNTIME_CLASS(CStrEdit), document->GetHKLCustSupp());
    // A static control: the total is shown here, not typed.
    AddLink(ids::SalesOrderTaxableAmount, table + "TaxableAmount", header, &header->TaxableAmount,
            RUNTIME_CLASS(CMoneyStatic));
    AddLink(ids::SalesOrderShipToBranch, table + "ShipToBranch", header, &header->ShipToBranch,
            RUNTIME_CLASS(CStrEdit), document->GetHKLBranches());
    AddLink(ids::SalesOrderArea, table + "Area", header, &header->Area, RUNTIME_CLASS(CStrEdit),
            document->GetHKLAreas());
    AddTabManager(ids::SalesOrderTabManager, RUNTIME_CLASS(CSaleOrdTabManager),
                  "CSaleOrdTabManager");
}

void CSaleOrdTabManager::Customize() {
    AddDialog(RUNTIME_CLASS(CSalesOrderLinesTabDlg), ids::SalesOrderLinesTab);
}

void CSalesOrderBodyEditRows::Customize() {
    // The columns point at the members of the prototype line, so the rows must be a
    // DBTSaleOrdDetails; with other rows, or without a parent form, the grid gets no columns here.
    auto* lines = dynamic_cast<DBTSaleOrdDetails*>(GetRows());
    DSalesOrder* document =
        GetParentForm() ? GetParentForm()->GetDocumentAs<DSalesOrder>() : nullptr;
    if (!lines || !document) return;
    AddSalesLineColumns(*this, *lines->GetPrototype(), ids::SalesOrderLineColumns,
                        document->GetHKLItems());
}

}  // namespace erp
