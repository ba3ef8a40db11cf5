#pragma once
// The purchase documents' deletion wizard: deletes, without a window, every purchase document
// of the kinds selected on its first page. Its second page holds the run's options, which the
// libraries add.
#include <span>

#include "erp/core/DocumentsDeletingWizard.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/Export.h"

namespace erp {

namespace ids {
// The stand-in's own ids of the wizard.
inline constexpr UINT DeletePurchaseDocWizardForm = 10780;
inline constexpr UINT DeletePurchaseDocWizardTabManager = 10781;
inline constexpr UINT DeletePurchaseDocWizardPage1 = 10782;
inline constexpr UINT DeletePurchaseDocWizardPage2 = 10783;
inline constexpr UINT DeletePurchaseDocWizardSelection = 10785;  // 10785-10787, one per kind
}  // namespace ids

class TB_EXPORT BDPurchasesDocDeleting : public DocumentsDeletingWizard<BDPurchasesDocDeleting> {
    DECLARE_DYNCREATE(BDPurchasesDocDeleting)
public:
    BDPurchasesDocDeleting();

    // The kinds of document to delete.
    DataBool BillsOfLading;
    DataBool PurchaseInvoices;
    DataBool CreditNotes;

    using SelectedKind = DeletableDocumentKind<BDPurchasesDocDeleting>;
    // In the order of the selection page's controls.
    static std::span<const SelectedKind> GetSelectableKinds();

protected:
    void OnBatchExecute() override;
};

}  // namespace erp
