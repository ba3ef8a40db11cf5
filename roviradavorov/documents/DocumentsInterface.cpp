// HaulForms: the loading-plan documents library's entry and add-on interface.
#include "roviradavorov/documents/CCargoPlanView.h"
#include "roviradavorov/documents/CDriversView.h"
#include "roviradavorov/documents/CExpirationsView.h"
#include "roviradavorov/documents/CTurnsView.h"
#include "roviradavorov/documents/CVehiclesView.h"
#include "roviradavorov/documents/DCargoPlan.h"
#include "roviradavorov/documents/DDrivers.h"
#include "roviradavorov/documents/DExpirations.h"
#include "roviradavorov/documents/DTurns.h"
#include "roviradavorov/documents/DVehicles.h"
#include "tbgenlib/CMasterFrame.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/TbLibrary.h"

namespace haulforms {

// Registers the five documents of the loading plan with the host; the templates need the runtime
// classes of both the document and its view, which is why the headers of both are included above.
class AddOnInterface : public AddOnInterfaceObj {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    void AOI_RegisterTemplates(unsigned resourceId, CTBNamespace* library) override;
};

IMPLEMENT_DYNCREATE(AddOnInterface, AddOnInterfaceObj)

namespace {
// An address inside this library: the host takes the documents' dialogs and strings from it.
const char kHaulFormsModule = 0;
}  // namespace

void AddOnInterface::AOI_RegisterTemplates(unsigned resourceId, CTBNamespace* library) {
    // The caller's namespace is copied when there is one; a null pointer falls back to
    // TB_LIBRARY_NAMESPACE instead of being dereferenced.
    const CTBNamespace ns = library ? *library : CTBNamespace(TB_LIBRARY_NAMESPACE);
    // A row ties a document's name to its document class, its view class and a mode string. The
    // mode has to match the one a caller asks for: DCargoPlanTest runs the cargo plan with
    // "BackGround", as its row says.
    const DocumentTemplatesDecl documents[] = {
        {"CargoPlan", RUNTIME_CLASS(DCargoPlan), RUNTIME_CLASS(CCargoPlanView), "BackGround"},
        {"Turns", RUNTIME_CLASS(DTurns), RUNTIME_CLASS(CTurnsView), "BackGround"},
        {"Drivers", RUNTIME_CLASS(DDrivers), RUNTIME_CLASS(CDriversView), "BackGround"},
        {"Vehicles", RUNTIME_CLASS(DVehicles), RUNTIME_CLASS(CVehiclesView), "Unattended"},
        {"Expirations", RUNTIME_CLASS(DExpirations), RUNTIME_CLASS(CExpirationsView), "Unattended"},
    };
    // The rows differ in name, classes and mode alone; frame class, resource id, namespace and
    // module handle are common to them.
    for (const DocumentTemplatesDecl& doc : documents)
        RegisterDocumentTemplates(*this, resourceId, ns, RUNTIME_CLASS(CMasterFrame), doc,
                                  TbLibraryModule::HandleOf(&kHaulFormsModule));
}

}  // namespace haulforms

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(haulforms::AddOnInterface)
