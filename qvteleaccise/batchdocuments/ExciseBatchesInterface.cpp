// ExciseBatches: the excise batch library's entry and add-on interface.

#include "qvteleaccise/batchdocuments/BDExportDogana.h"
#include "qvteleaccise/batchdocuments/CExportDoganaView.h"
#include "tbgenlib/CBatchFrame.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/TbLibrary.h"

namespace excisebatches {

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

// One template, with its window: the export is a procedure the user runs.
void AddOnInterface::AOI_RegisterTemplates(unsigned resourceId, CTBNamespace* library) {
    const CTBNamespace ns = library ? *library : CTBNamespace(TB_LIBRARY_NAMESPACE);
    RegisterDocumentTemplates(
        *this, resourceId, ns, RUNTIME_CLASS(CBatchFrame),
        {"ExportDogana", RUNTIME_CLASS(BDExportDogana), RUNTIME_CLASS(CExportDoganaView), nullptr},
        TbLibraryModule::HandleOf(&kThisLibrary));
}

}  // namespace excisebatches

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(excisebatches::AddOnInterface)
