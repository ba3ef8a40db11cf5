// TradeBatches: the commercial plan batch library's entry and add-on interface.

#include "dezudareduvurodo/batchdocuments/BDCopiaPiano.h"
#include "dezudareduvurodo/batchdocuments/BDWizardCreaCommPlan.h"
#include "dezudareduvurodo/batchdocuments/CCopiaPianoView.h"
#include "dezudareduvurodo/batchdocuments/CInitLotsDoc.h"
#include "dezudareduvurodo/batchdocuments/CInitLotsView.h"
#include "dezudareduvurodo/batchdocuments/CModScontoCommDoc.h"
#include "dezudareduvurodo/batchdocuments/CModScontoCommView.h"
#include "dezudareduvurodo/batchdocuments/CWizardCreaCommPlanFrame.h"
#include "dezudareduvurodo/batchdocuments/CWizardCreaCommPlanView.h"
#include "tbgenlib/CBatchFrame.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/TbLibrary.h"

namespace tradebatches {

// The host reaches the four batch procedures through this object: it calls the registration
// method, which hands over one table entry after another.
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

// Each procedure with its window ("Default") and without one ("BackGround"), in this order.
void AddOnInterface::AOI_RegisterTemplates(unsigned resourceId, CTBNamespace* library) {
    // Without a library namespace from the caller, the one built into this library serves, so the
    // templates still get a full name.
    const CTBNamespace ns = library ? *library : CTBNamespace(TB_LIBRARY_NAMESPACE);
    // The handle is found from an address, so the constant must stay defined in this library; one
    // defined elsewhere would lead to another module.
    const void* module = TbLibraryModule::HandleOf(&kThisLibrary);
    // One entry describes one procedure: its frame, then its name, document class, view class and
    // the name of the windowless variant. The plan wizard brings its own frame, the other three
    // share the batch frame. A new procedure needs just an entry here.
    const struct {
        const CRuntimeClass* frame;
        DocumentTemplatesDecl document;
    } procedures[] = {
        {RUNTIME_CLASS(CWizardCreaCommPlanFrame),
         {"WizardCreaCommPlan", RUNTIME_CLASS(BDWizardCreaCommPlan),
          RUNTIME_CLASS(CWizardCreaCommPlanView), "BackGround"}},
        {RUNTIME_CLASS(CBatchFrame),
         {"InizializzazioneLotti", RUNTIME_CLASS(CInitLotsDoc), RUNTIME_CLASS(CInitLotsView),
          "BackGround"}},
        {RUNTIME_CLASS(CBatchFrame),
         {"ModificaScontoCommerciale", RUNTIME_CLASS(CModScontoCommDoc),
          RUNTIME_CLASS(CModScontoCommView), "BackGround"}},
        {RUNTIME_CLASS(CBatchFrame),
         {"CopiaPiano", RUNTIME_CLASS(BDCopiaPiano), RUNTIME_CLASS(CCopiaPianoView), "BackGround"}},
    };
    for (const auto& procedure : procedures)
        RegisterDocumentTemplates(*this, resourceId, ns, procedure.frame, procedure.document,
                                  module);
}

}  // namespace tradebatches

// These macros stand outside the namespace, hence the qualified class name.
TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(tradebatches::AddOnInterface)
