#include "erp/purchases/CPurchaseDocDetailBodyEdit.h"

#include "erp/purchases/DBTPurchaseDocDetail.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

IMPLEMENT_DYNCREATE(CPurchaseDocDetailBodyEdit, CBodyEdit)

CPurchaseDocDetailBodyEdit::CPurchaseDocDetailBodyEdit()
    : CBodyEdit("CPurchaseDocDetailBodyEdit") {}

CPurchaseDocDetailBodyEdit::CPurchaseDocDetailBodyEdit(const std::string& className)
    : CBodyEdit(className) {}

void CPurchaseDocDetailBodyEdit::Customize() {
    auto* lines = dynamic_cast<DBTPurchaseDocDetail*>(GetRows());
    if (!lines) return;
    TPurchaseDocDetail* line = lines->GetPrototype();
    using namespace purchases_ids;
    AddColumn("Line", "Line", 0, IDC_PD_LINE, &line->Line, RUNTIME_CLASS(CIntStatic));
    AddColumn("Item", "Item", 0, IDC_PD_ITEM, &line->Item, RUNTIME_CLASS(CStrEdit));
    AddColumn("Description", "Description", 0, IDC_PD_DESCRIPTION, &line->Description,
              RUNTIME_CLASS(CStrEdit));
    AddColumn("Qty", "Quantity", 0, IDC_PD_QTY, &line->Qty, RUNTIME_CLASS(CQuantityEdit));
    AddColumn("UnitValue", "Unit value", 0, IDC_PD_UNIT_VALUE, &line->UnitValue,
              RUNTIME_CLASS(CMoneyEdit));
    AddColumn("PurchaseType", "Type of purchase", 0, IDC_PD_TYPE, &line->PurchaseType,
              RUNTIME_CLASS(CEnumCombo));
    AddColumn("LineAmount", "Amount", 0, IDC_PD_AMOUNT, &line->LineAmount,
              RUNTIME_CLASS(CMoneyStatic));
    AddColumn("Lot", "Lot", 0, IDC_PD_LOT, &line->Lot, RUNTIME_CLASS(CStrEdit));
}

}  // namespace erp
