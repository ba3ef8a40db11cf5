/*
 * Binds the storage form's code, description and disabled controls to its DStorages document's
 * record and adds the form's tab manager.
 */
#include "erp/core/DStoragesView.h"

#include "erp/core/CStoragesTabManager.h"
#include "erp/core/DStorages.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

IMPLEMENT_DYNCREATE(DStoragesView, CMasterFormView)

DStoragesView::DStoragesView() : CMasterFormView("Storages", storages_ids::IDD_STORAGES) {}

void DStoragesView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DStorages*>(GetUiDocument());
    TStorages* storage = document ? document->GetStorage() : nullptr;
    // Without a storage record both the field links and the tab manager below are left out.
    if (!storage) return;
    AddLink(storages_ids::IDC_STORAGE, "ERP_Storages_Storage", storage, &storage->Storage,
            RUNTIME_CLASS(CStrEdit));
    AddLink(storages_ids::IDC_DESCRIPTION, "ERP_Storages_Description", storage,
            &storage->Description, RUNTIME_CLASS(CStrEdit));
    AddLink(storages_ids::IDC_DISABLED, "ERP_Storages_Disabled", storage, &storage->Disabled,
            RUNTIME_CLASS(CBoolButton));
    // This class adds no tab itself; what appears here is up to the tab manager and whoever adds
    // to it.
    AddTabManager(storages_ids::IDC_STORAGES_TABS, RUNTIME_CLASS(CStoragesTabManager),
                  "CStoragesTabManager");
}

}  // namespace erp
