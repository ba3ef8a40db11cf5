/*
 * Binds the supplier form's controls to the shared customer and supplier record that its
 * DSuppliers document holds, then adds the tab manager.
 */
#include "erp/core/DSuppliersView.h"

#include "erp/core/CTabberSuppliers.h"
#include "erp/core/DSuppliers.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

IMPLEMENT_DYNCREATE(DSuppliersView, CMasterFormView)

DSuppliersView::DSuppliersView() : CMasterFormView("Suppliers", suppliers_ids::IDD_SUPPLIERS) {}

void DSuppliersView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DSuppliers*>(GetUiDocument());
    TCustSupp* supplier = document ? document->GetSupplier() : nullptr;
    // A document of another class, or one without a supplier record, leaves the form with no links
    // and no tabs.
    if (!supplier) return;
    AddLink(suppliers_ids::IDC_SUPPLIER, "ERP_CustSupp_CustSupp", supplier, &supplier->CustSupp,
            RUNTIME_CLASS(CStrEdit));
    AddLink(suppliers_ids::IDC_COMPANY_NAME, "ERP_CustSupp_CompanyName", supplier,
            &supplier->CompanyName, RUNTIME_CLASS(CStrEdit));
    AddLink(suppliers_ids::IDC_CITY, "ERP_CustSupp_City", supplier, &supplier->City,
            RUNTIME_CLASS(CStrEdit));
    AddLink(suppliers_ids::IDC_VAT_NUMBER, "ERP_CustSupp_VATNumber", supplier, &supplier->VATNumber,
            RUNTIME_CLASS(CStrEdit));
    AddLink(suppliers_ids::IDC_FISCAL_CODE, "ERP_CustSupp_FiscalCode", supplier,
            &supplier->FiscalCode, RUNTIME_CLASS(CStrEdit));
    // The notes are linked on the main form here, while the customer form has them on its options
    // tab.
    AddLink(suppliers_ids::IDC_NOTES, "ERP_CustSupp_Notes", supplier, &supplier->Notes,
            RUNTIME_CLASS(CStrEdit));
    AddLink(suppliers_ids::IDC_DISABLED, "ERP_CustSupp_Disabled", supplier, &supplier->Disabled,
            RUNTIME_CLASS(CBoolButton));
    // The value is an enumeration item, so it is linked to a combo and not to a text edit.
    AddLink(suppliers_ids::IDC_NATIONALITY_CLASS, "ERP_CustSupp_NationalityClass", supplier,
            &supplier->NationalityClass, RUNTIME_CLASS(CEnumCombo));
    // The tabs get no record from here; a tab that needs data has to reach it by another way, as
    // the customer dialogs do through their document.
    AddTabManager(suppliers_ids::IDC_SUPPLIERS_TABS, RUNTIME_CLASS(CTabberSuppliers),
                  "CTabberSuppliers");
}

}  // namespace erp
