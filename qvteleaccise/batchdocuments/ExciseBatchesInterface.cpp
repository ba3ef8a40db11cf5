// ExciseBatches: the excise batch library's entry and add-on interface.

#include "qvteleaccise/batchdocuments/BDExportDogana.h"
#include "qvteleaccise/batchdocuments/CExportDoganaView.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/CBatchFrame.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/CBaseApp.h"
#include "tbges/CDocTemplate.h"
#include "tbges/TbLibrary.h"

namespace excisebatches {

class AddOnInterface : public AddOnInterfaceObj {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    void AOI_RegisterTemplates(unsigned resourceId, CTBNamespace* library) override;
};

IMPLEMENT_DYNCREATE(AddOnInterface, AddOnInterfaceObj)

namespace {
const char kThisLibrary = 0;
}  // namespace

// One template, with its window: the export is a procedure the user runs.
void AddOnInterface::AOI_RegisterTemplates(unsigned resourceId, CTBNamespace* library) {
    CTBNamespace ns = library ? *library : CTBNamespace(TB_LIBRARY_NAMESPACE);
    const std::string module = ns.GetObjectName(CTBNamespace::MODULE);
    ns.SetObjectName(CTBNamespace::DOCUMENT, "ExportDogana");
    CDocTemplate* pTemplate = AfxGetBaseApp()->RegisterTemplate(
        resourceId, RUNTIME_CLASS(BDExportDogana), RUNTIME_CLASS(CBatchFrame),
        RUNTIME_CLASS(CExportDoganaView), ns, this, module, 0, "Default");
    if (!TB_ASSERT(pTemplate, "AddOnInterface::AOI_RegisterTemplates")) return;
    pTemplate->SetResourceModule(TbLibraryModule::HandleOf(&kThisLibrary));
}

}  // namespace excisebatches

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(excisebatches::AddOnInterface)
