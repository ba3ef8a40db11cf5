/*
 * Builds the vehicle form's picture page from the document's current vehicle record. Two controls
 * share the record's Image column: one edits the name, the other shows the picture. Both links
 * must exist before the name control can be attached to the picture control.
 */
#include "roviradavorov/documents/CVehicleImageTabDlg.h"

#include "roviradavorov/documents/DVehicles.h"
#include "roviradavorov/documents/DocumentsIds.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CNamespaceEdit.h"
#include "tbgenlib/CPictureStatic.h"
#include "tbges/PicturesFolder.h"

namespace haulforms {

IMPLEMENT_DYNCREATE(CVehicleImageTabDlg, CTabDialog)

CVehicleImageTabDlg::CVehicleImageTabDlg() : CTabDialog("Picture", IDD_VEHICLE_IMAGE) {}

std::string CVehicleImageTabDlg::GetTitle() const {
    return _TB("Immagine");
}

// The name typed shows the picture of that name in the company's pictures folder.
void CVehicleImageTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<DVehicles*>(GetUiDocument());
    haultables::TVehicles* rec = document ? document->GetVehicles() : nullptr;
    if (!rec) return;
    auto* name = dynamic_cast<CNamespaceEdit*>(AddLink(IDC_VEH_IMAGE_NAME, "VE_Vehicles_Image", rec,
                                                       &rec->Image, RUNTIME_CLASS(CNamespaceEdit)));
    auto* picture = dynamic_cast<CPictureStatic*>(AddLink(
        IDC_VEH_IMAGE, "VE_Vehicles_Picture", rec, &rec->Image, RUNTIME_CLASS(CPictureStatic)));
    // AddLink's results are cast to the concrete control types, and the setup below needs both. If
    // either cast gives null, the links stay but the two controls are not joined.
    if (!name || !picture) return;
    name->SetNamespaceType(CTBNamespace::IMAGE);
    name->SetNamespace(document->GetNamespace());
    name->AttachPicture(picture);
    picture->SetFolder(AfxGetPicturesFolder());
}

}  // namespace haulforms
