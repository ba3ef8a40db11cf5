#pragma once
// The sales documents' deletion wizard: deletes, without a window, every sales document of
// the types selected. Its second page holds the run's options.
#include <span>

#include "erp/core/DocumentsDeletingWizard.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/Export.h"

namespace erp {

namespace ids {
// The stand-in's own ids of the wizard.
inline constexpr UINT DeleteSaleDocWizardForm = 16600;
inline constexpr UINT DeleteSaleDocWizardTabManager = 16601;
inline constexpr UINT DeleteSaleDocWizardPage1 = 16602;
inline constexpr UINT DeleteSaleDocWizardPage2 = 16603;
inline constexpr UINT DeleteSaleDocWizardSelection = 16610;  // 16610-16616, one per type
}  // namespace ids

class TB_EXPORT BDSalesDocDeleting : public DocumentsDeletingWizard<BDSalesDocDeleting> {
    DECLARE_DYNCREATE(BDSalesDocDeleting)
public:
    BDSalesDocDeleting();

    // The document types to delete, in three groups: documents that move goods, invoices,
    // returns to supplier.
    DataBool DeliveryNotes;
    DataBool ReturnsFromCustomer;
    DataBool SaleInvoices;
    DataBool AccInvoices;
    DataBool Receipts;
    DataBool CreditNotes;
    DataBool ReturnsToSupplier;

    using SelectedType = DeletableDocumentKind<BDSalesDocDeleting>;
    // In the order of the selection page's controls.
    static std::span<const SelectedType> GetSelectableTypes();

protected:
    void OnBatchExecute() override;
};

}  // namespace erp
