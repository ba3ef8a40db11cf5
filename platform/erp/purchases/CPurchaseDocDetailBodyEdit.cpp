/*
 * Builds the line grids of the purchase documents. Each column ties a control to a field of the
 * line table's prototype record, and the bill of lading's grid runs the common set first and then
 * adds its packs columns. The constructors hand a grid name to the base class, so that the two
 * grids can be told apart although they share most of their columns.
 */
#include "erp/purchases/CPurchaseDocDetailBodyEdit.h"

#include "erp/core/CPackCountEdit.h"
#include "erp/items/HKLItems.h"
#include "erp/purchases/DBTPurchaseDocDetail.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/PurchasesControlIds.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

IMPLEMENT_DYNCREATE(CPurchaseDocDetailBodyEdit, CBodyEdit)
IMPLEMENT_DYNCREATE(CBoLDetailBodyEdit, CPurchaseDocDetailBodyEdit)

using namespace purchases_ids;

CPurchaseDocDetailBodyEdit::CPurchaseDocDetailBodyEdit()
    : CPurchaseDocDetailBodyEdit("CPurchaseDocDetailBodyEdit") {}

// For derived grids, which pass their own name in place of the common one.
CPurchaseDocDetailBodyEdit::CPurchaseDocDetailBodyEdit(const char* name) : CBodyEdit(name) {}

void CPurchaseDocDetailBodyEdit::Customize() {
    auto* lines = dynamic_cast<DBTPurchaseDocDetail*>(GetRows());
    // Columns need the prototype of this very table type; over other rows the grid gets none.
    if (!lines) return;
    TPurchaseDocDetail* line = lines->GetPrototype();
    // A static control: the line number is shown but not typed.
    AddColumn("Line", "Line", 0, IDC_PD_LINE, &line->Line, RUNTIME_CLASS(CIntStatic));
    AddColumn("LineType", "Line type", 0, IDC_PD_LINE_TYPE, &line->LineType,
              RUNTIME_CLASS(CEnumCombo));
    // The item lookup belongs to the document, so without a purchase document the column is still
    // added, only with no lookup.
    auto* document = dynamic_cast<DPurchaseDoc*>(lines->GetDocument());
    AddColumn("Item", "Item", 0, IDC_PD_ITEM, &line->Item, RUNTIME_CLASS(CStrEdit),
              document ? document->GetHKLItems() : nullptr);
    AddColumn("Description", "Description", 0, IDC_PD_DESCRIPTION, &line->Description,
              RUNTIME_CLASS(CStrEdit));
    AddColumn("UoM", "UoM", 0, IDC_PD_UOM, &line->UoM, RUNTIME_CLASS(CStrEdit));
    AddColumn("Qty", "Quantity", 0, IDC_PD_QTY, &line->Qty, RUNTIME_CLASS(CQuantityEdit));
    AddColumn("UnitValue", "Unit value", 0, IDC_PD_UNIT_VALUE, &line->UnitValue,
              RUNTIME_CLASS(CMoneyEdit));
    AddColumn("DiscountFormula", "Discount", 0, IDC_PD_DISCOUNT, &line->DiscountFormula,
              RUNTIME_CLASS(CStrEdit));
    AddColumn("PurchaseType", "Type of purchase", 0, IDC_PD_TYPE, &line->PurchaseType,
              RUNTIME_CLASS(CEnumCombo));
    // Shown only, unlike the quantity, unit value and discount, which have edit controls.
    AddColumn("LineAmount", "Amount", 0, IDC_PD_AMOUNT, &line->LineAmount,
              RUNTIME_CLASS(CMoneyStatic));
    AddColumn("Lot", "Lot", 0, IDC_PD_LOT, &line->Lot, RUNTIME_CLASS(CStrEdit));
    AddColumn("Account", "Account", 0, IDC_PD_ACCOUNT, &line->Account, RUNTIME_CLASS(CStrEdit));
}

CBoLDetailBodyEdit::CBoLDetailBodyEdit() : CPurchaseDocDetailBodyEdit("CBoLDetailBodyEdit") {}

void CBoLDetailBodyEdit::Customize() {
    // The common columns go in first, so the packs columns follow them.
    CPurchaseDocDetailBodyEdit::Customize();
    auto* lines = dynamic_cast<DBTPurchaseDocDetail*>(GetRows());
    // Tested again because the base method returns nothing to tell whether it found the lines.
    if (!lines) return;
    TPurchaseDocDetail* line = lines->GetPrototype();
    AddColumn("PacksUoM", "Packs UoM", 0, IDC_PD_PACKS_UOM, &line->PacksUoM,
              RUNTIME_CLASS(CStrEdit));
    AddColumn("Packs", "Packs", 0, IDC_PD_PACKS, &line->Packs, RUNTIME_CLASS(CPackCountEdit));
}

}  // namespace erp
