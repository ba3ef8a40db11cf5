/*
 * Builds the purchase order window in layers: the view links the header fields and adds the tab
 * manager, the manager adds the lines tab, and the tab links the grid, which sets up its own
 * columns. Each layer names the next by its runtime class. The view and the tab reach their data
 * through the document and link nothing when it is not a purchase order, while the grid checks the
 * type of its rows.
 */
#include "erp/purchases/PurchaseOrderUi.h"

#include <string>

#include "erp/core/HKLCustSupp.h"
#include "erp/purchases/DBTPurchaseOrdDetails.h"
#include "erp/purchases/DPurchaseOrder.h"
#include "erp/purchases/PurchaseOrderIds.h"
#include "erp/purchases/TPurchaseOrder.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

using namespace purchase_order_ids;

namespace {
class CPurchaseOrderLinesTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CPurchaseOrderLinesTabDlg)
public:
    // The same dialog id is given again where the tab manager adds this tab, so the two must
    // change together.
    CPurchaseOrderLinesTabDlg() : CTabDialog("Lines", IDD_PO_LINES_TAB) {}
    void BuildDataControlLinks() override {
        if (DPurchaseOrder* document = GetDocumentAs<DPurchaseOrder>())
            AddLink(IDC_PO_LINES, document->GetLinesDBT(),
                    RUNTIME_CLASS(CPurchaseOrderBodyEditRows), nullptr,
                    "CPurchaseOrderBodyEditRows");
    }
};
IMPLEMENT_DYNCREATE(CPurchaseOrderLinesTabDlg, CTabDialog)
}  // namespace

IMPLEMENT_DYNCREATE(CPurchaseOrderView, CMasterFormView)
IMPLEMENT_DYNCREATE(CPurchaseOrderTabManager, CTabManager)
IMPLEMENT_DYNCREATE(CPurchaseOrderBodyEditRows, CBodyEdit)

void CPurchaseOrderView::BuildDataControlLinks() {
    DPurchaseOrder* document = GetDocumentAs<DPurchaseOrder>();
    TPurchaseOrder* h = document ? document->GetHeader() : nullptr;
    // Covers both a missing document and a missing header, since everything below takes addresses
    // inside the header record.
    if (!h) return;
    // Control names are the table name, an underscore and the column: a table named T would give
    // T_OrderNo.
    const std::string table = h->GetTableName() + "_";
    AddLink(IDC_PO_ID, table + "PurchaseOrdId", h, &h->PurchaseOrdId, RUNTIME_CLASS(CLongEdit));
    AddLink(IDC_PO_NUMBER, table + "OrderNo", h, &h->OrderNo, RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_PO_DATE, table + "OrderDate", h, &h->OrderDate, RUNTIME_CLASS(CDateEdit));
    // Supplier also takes the document's supplier link, which the other header fields do without.
    AddLink(IDC_PO_SUPPLIER, table + "Supplier", h, &h->Supplier, RUNTIME_CLASS(CStrEdit),
            document->GetSupplierLink());
    AddLink(IDC_PO_TAXABLE_AMOUNT, table + "TaxableAmount", h, &h->TaxableAmount,
            RUNTIME_CLASS(CMoneyStatic));
    AddTabManager(IDC_PO_TAB_MANAGER, RUNTIME_CLASS(CPurchaseOrderTabManager),
                  "CPurchaseOrderTabManager");
}

void CPurchaseOrderTabManager::Customize() {
    AddDialog(RUNTIME_CLASS(CPurchaseOrderLinesTabDlg), IDD_PO_LINES_TAB);
}

void CPurchaseOrderBodyEditRows::Customize() {
    // Rows of another type give null here, and the grid then gets no columns from this method.
    auto* lines = dynamic_cast<DBTPurchaseOrdDetails*>(GetRows());
    if (!lines) return;
    // The columns are bound to the fields of the prototype record, not to those of a particular
    // line.
    TPurchaseOrdDetails* line = lines->GetPrototype();
    AddColumn("Line", "Line", 0, IDC_PO_LINE, &line->Line, RUNTIME_CLASS(CIntStatic));
    AddColumn("LineType", "Line type", 0, IDC_PO_LINE_TYPE, &line->LineType,
              RUNTIME_CLASS(CEnumCombo));
    AddColumn("Item", "Item", 0, IDC_PO_ITEM, &line->Item, RUNTIME_CLASS(CStrEdit));
    AddColumn("Description", "Description", 0, IDC_PO_DESCRIPTION, &line->Description,
              RUNTIME_CLASS(CStrEdit));
    AddColumn("UoM", "UoM", 0, IDC_PO_UOM, &line->UoM, RUNTIME_CLASS(CStrEdit));
    AddColumn("Qty", "Quantity", 0, IDC_PO_QTY, &line->Qty, RUNTIME_CLASS(CQuantityEdit));
    AddColumn("UnitValue", "Unit value", 0, IDC_PO_UNIT_VALUE, &line->UnitValue,
              RUNTIME_CLASS(CMoneyEdit));
    AddColumn("DiscountFormula", "Discount", 0, IDC_PO_DISCOUNT, &line->DiscountFormula,
              RUNTIME_CLASS(CStrEdit));
    AddColumn("Supplier", "Supplier", 0, IDC_PO_LINE_SUPPLIER, &line->Supplier,
              RUNTIME_CLASS(CStrEdit));
    AddColumn("PacksUoM", "Packs UoM", 0, IDC_PO_PACKS_UOM, &line->PacksUoM,
              RUNTIME_CLASS(CStrEdit));
    AddColumn("Packs", "Packs", 0, IDC_PO_PACKS, &line->Packs, RUNTIME_CLASS(CQuantityEdit));
    AddColumn("LineAmount", "Amount", 0, IDC_PO_AMOUNT, &line->LineAmount,
              RUNTIME_CLASS(CMoneyStatic));
}

}  // namespace erp
