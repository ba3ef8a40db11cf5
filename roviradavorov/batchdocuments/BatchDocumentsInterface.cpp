// HaulBatches: the loading-plan batch library's entry and add-on interface.

#include "roviradavorov/batchdocuments/BDWizardCargoPlan.h"
#include "roviradavorov/batchdocuments/CWizardCargoPlanFrame.h"
#include "roviradavorov/batchdocuments/CWizardCargoPlanView.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/TbLibrary.h"

namespace haulbatches {

class AddOnInterface : public AddOnInterfaceObj {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    void AOI_RegisterTemplates(unsigned resourceId, CTBNamespace* library) override;
};

IMPLEMENT_DYNCREATE(AddOnInterface, AddOnInterfaceObj)

namespace {
// An address inside this library: the host takes the documents' dialogs and strings from it.
const char kThisLibrary = 0;
}  // namespace

void AddOnInterface::AOI_RegisterTemplates(unsigned resourceId, CTBNamespace* library) {
    const CTBNamespace ns = library ? *library : CTBNamespace(TB_LIBRARY_NAMESPACE);
    RegisterDocumentTemplates(*this, resourceId, ns, RUNTIME_CLASS(CWizardCargoPlanFrame),
                              {"WizardCargoPlan", RUNTIME_CLASS(BDWizardCargoPlan),
                               RUNTIME_CLASS(CWizardCargoPlanView), "BackGround"},
                              TbLibraryModule::HandleOf(&kThisLibrary));
}

}  // namespace haulbatches

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(haulbatches::AddOnInterface)
