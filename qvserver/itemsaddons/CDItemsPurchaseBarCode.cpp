/*
 * Adds a supplier column to the purchase bar-code grid of the item document. OnAttachData prepares
 * the supplier hotlink first, because CustomizeBodyEdit hands that same link to the new column.
 */
#include "qvserver/itemsaddons/CDItemsPurchaseBarCode.h"

#include "erp/core/HKLCustSupp.h"
#include "erp/items/DBTItemsPurchaseBarCode.h"
#include "erp/items/DItems.h"
#include "qvserver/dbl/TItemsPurchaseBarCodeAddOn.h"
#include "qvserver/itemsaddons/ItemsAddOnsIds.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/ParsedControls.h"

namespace hubitemshooks {

IMPLEMENT_DYNCREATE(CDItemsPurchaseBarCode, CClientDoc)

bool CDItemsPurchaseBarCode::OnAttachData() {
    m_pMasterDoc = dynamic_cast<erp::DItems*>(GetMasterDocument());
    m_pSupplier = dynamic_cast<erp::HKLCustSupp*>(AttachHotLink(new erp::HKLCustSupp));
    // A supplier entered in the grid has to exist already, and the link does not let the user
    // create one on the fly.
    m_pSupplier->MustExistData(true);
    m_pSupplier->EnableAddOnFly(false);
    m_pSupplier->SetSelCustSupp(1);
    return true;
}

void CDItemsPurchaseBarCode::CustomizeBodyEdit(CBodyEdit* bodyEdit) {
    if (!m_pMasterDoc || !IsClassNamed(bodyEdit, "CPurchaseBarCodesBodyEdit")) return;
    erp::DBTItemsPurchaseBarCode* codes = m_pMasterDoc->GetPurchaseBarCodeDBT();
    // The column is bound through the DBT's prototype row, so it describes the field for the grid
    // and not for one particular bar code.
    erp::TItemsPurchaseBarCode* code = codes ? codes->GetPrototype() : nullptr;
    auto* addOn = code ? AddOnFieldsOf<hubtables::TItemsPurchaseBarCodeAddOn>(code) : nullptr;
    if (!addOn) return;
    bodyEdit->AddColumn("Supplier", _TB("Fornitore"), 0, IDC_BAR_CODE_SUPPLIER, &addOn->Supplier,
                        RUNTIME_CLASS(CStrEdit), m_pSupplier);
}

}  // namespace hubitemshooks
