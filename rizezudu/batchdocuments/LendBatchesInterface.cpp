// LendBatches: the loan batch library's entry and add-on interface.

#include "rizezudu/batchdocuments/BDRicostruzioneId.h"
#include "rizezudu/batchdocuments/BDRicostruzioneRizezudu.h"
#include "rizezudu/batchdocuments/BDWCChartManager.h"
#include "rizezudu/batchdocuments/BDWizardRizezudu.h"
#include "rizezudu/batchdocuments/CChartManagerBatchFrame.h"
#include "rizezudu/batchdocuments/CLoadInfoTechniciansView.h"
#include "rizezudu/batchdocuments/CRicostruzioneIdView.h"
#include "rizezudu/batchdocuments/CRicostruzioneRizezuduView.h"
#include "rizezudu/batchdocuments/CWCChartManagerView.h"
#include "rizezudu/batchdocuments/CWizardRizezuduFrame.h"
#include "rizezudu/batchdocuments/CWizardRizezuduView.h"
#include "rizezudu/batchdocuments/DLoadInfoTechnicians.h"
#include "tbgenlib/CBatchFrame.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/TbLibrary.h"

namespace lendbatches {

// Registers the library's five procedures, each with a document class, a view class and a frame
// class. The add-on macro at the end of the source names this class to the host.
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

// Each procedure with its window ("Default") and without one.
void AddOnInterface::AOI_RegisterTemplates(unsigned resourceId, CTBNamespace* library) {
    // With no namespace from the caller, the procedures are registered under TB_LIBRARY_NAMESPACE.
    const CTBNamespace ns = library ? *library : CTBNamespace(TB_LIBRARY_NAMESPACE);
    // These two are picked by index below: documents[0] is registered before the wizard and
    // documents[1] after it, so swapping the entries swaps their registration too. The last string
    // names the variant without a window, which is "Unattended" for RicostruzioneId and
    // "BackGround" for the others.
    const DocumentTemplatesDecl documents[] = {
        {"RicostruzioneRizezudu", RUNTIME_CLASS(BDRicostruzioneRizezudu),
         RUNTIME_CLASS(CRicostruzioneRizezuduView), "BackGround"},
        {"RicostruzioneId", RUNTIME_CLASS(BDRicostruzioneId), RUNTIME_CLASS(CRicostruzioneIdView),
         "Unattended"},
    };
    // Only the address of the constant counts, not its value. The one handle serves all the
    // registrations below.
    const void* module = TbLibraryModule::HandleOf(&kThisLibrary);
    // The workload chart and its detail come first.
    RegisterDocumentTemplates(*this, resourceId, ns, RUNTIME_CLASS(CChartManagerBatchFrame),
                              {"WCChartManager", RUNTIME_CLASS(BDWCChartManager),
                               RUNTIME_CLASS(CWCChartManagerView), "BackGround"},
                              module);
    // The detail takes the plain batch frame, while the chart above has a frame class of its own.
    RegisterDocumentTemplates(*this, resourceId, ns, RUNTIME_CLASS(CBatchFrame),
                              {"LoadInfoTechnicians", RUNTIME_CLASS(DLoadInfoTechnicians),
                               RUNTIME_CLASS(CLoadInfoTechniciansView), "BackGround"},
                              module);
    RegisterDocumentTemplates(*this, resourceId, ns, RUNTIME_CLASS(CBatchFrame), documents[0],
                              module);
    // The wizard needs its own frame class, because Start has to run the sale there.
    RegisterDocumentTemplates(*this, resourceId, ns, RUNTIME_CLASS(CWizardRizezuduFrame),
                              {"WizardRizezudu", RUNTIME_CLASS(BDWizardRizezudu),
                               RUNTIME_CLASS(CWizardRizezuduView), "BackGround"},
                              module);
    RegisterDocumentTemplates(*this, resourceId, ns, RUNTIME_CLASS(CBatchFrame), documents[1],
                              module);
}

}  // namespace lendbatches

// The macros stand outside the namespace, so the class is given by its qualified name.
TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(lendbatches::AddOnInterface)
