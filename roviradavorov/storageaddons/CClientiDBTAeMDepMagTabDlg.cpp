/*
 * Fills the storage document's vehicle tab. The path runs from the open document to its storage
 * record and on to the add-on fields of that record, whose Vehicle is linked to a static control,
 * so the user can read it but not type into it.
 */
#include "roviradavorov/storageaddons/CClientiDBTAeMDepMagTabDlg.h"

#include "erp/core/DStorages.h"
#include "roviradavorov/dbl/TStoragesAddOn.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"

namespace haulstoragehooks {

IMPLEMENT_DYNCREATE(CClientiDBTAeMDepMagTabDlg, CTabDialog)

CClientiDBTAeMDepMagTabDlg::CClientiDBTAeMDepMagTabDlg() : CTabDialog("Automezzi", IDD) {}

std::string CClientiDBTAeMDepMagTabDlg::GetTitle() const {
    return _TB("Gestione Automezzo");
}

void CClientiDBTAeMDepMagTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<erp::DStorages*>(GetUiDocument());
    erp::TStorages* storage = document ? document->GetStorage() : nullptr;
    auto* link = storage ? AddOnFieldsOf<haultables::TStoragesAddOn>(storage) : nullptr;
    // Without a storages document, its record or the add-on columns the tab simply stays without a
    // link.
    if (!link) return;
    AddLink(IDC_VEHICLE, "Automezzo", storage, &link->Vehicle, RUNTIME_CLASS(CStrStatic));
}

}  // namespace haulstoragehooks
