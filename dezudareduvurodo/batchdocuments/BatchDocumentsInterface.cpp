// TradeBatches: the commercial plan batch library's entry and add-on interface.

#include "dezudareduvurodo/batchdocuments/BDCopiaPiano.h"
#include "dezudareduvurodo/batchdocuments/BDWizardCreaCommPlan.h"
#include "dezudareduvurodo/batchdocuments/CCopiaPianoView.h"
#include "dezudareduvurodo/batchdocuments/CWizardCreaCommPlanFrame.h"
#include "dezudareduvurodo/batchdocuments/CWizardCreaCommPlanView.h"
#include "tbgenlib/CBatchFrame.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/TbLibrary.h"

namespace tradebatches {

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

// Each procedure with its window ("Default") and without one ("BackGround").
void AddOnInterface::AOI_RegisterTemplates(unsigned resourceId, CTBNamespace* library) {
    const CTBNamespace ns = library ? *library : CTBNamespace(TB_LIBRARY_NAMESPACE);
    const void* module = TbLibraryModule::HandleOf(&kThisLibrary);
    RegisterDocumentTemplates(*this, resourceId, ns, RUNTIME_CLASS(CWizardCreaCommPlanFrame),
                              {"WizardCreaCommPlan", RUNTIME_CLASS(BDWizardCreaCommPlan),
                               RUNTIME_CLASS(CWizardCreaCommPlanView), "BackGround"},
                              module);
    RegisterDocumentTemplates(
        *this, resourceId, ns, RUNTIME_CLASS(CBatchFrame),
        {"CopiaPiano", RUNTIME_CLASS(BDCopiaPiano), RUNTIME_CLASS(CCopiaPianoView), "BackGround"},
        module);
}

}  // namespace tradebatches

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(tradebatches::AddOnInterface)
