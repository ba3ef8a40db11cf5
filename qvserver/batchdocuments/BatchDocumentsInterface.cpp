// HubBatches: the batch library's entry and add-on interface.
#include <dlfcn.h>

#include <string>

#include "qvserver/batchdocuments/BDActiveDoc.h"
#include "qvserver/batchdocuments/BDResoClientiVuoti.h"
#include "qvserver/batchdocuments/BDRicostruzioneVuoti.h"
#include "qvserver/batchdocuments/CActiveDocView.h"
#include "qvserver/batchdocuments/CResoClientiVuotiView.h"
#include "qvserver/batchdocuments/CRicostruzioneVuotiView.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/ADMFrame.h"
#include "tbgenlib/ADMView.h"
#include "tbgenlib/CBatchFrame.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/CBaseApp.h"
#include "tbges/TbLibrary.h"

namespace hubbatches {

class AddOnInterface : public AddOnInterfaceObj {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    void AOI_RegisterTemplates(unsigned resourceId, CTBNamespace* library) override;

private:
    struct BatchTemplates {
        const char* name;
        const CRuntimeClass* documentClass;
        const CRuntimeClass* viewClass;
        const char* windowless;
    };

    void Register(unsigned resourceId, const CTBNamespace& library, const BatchTemplates& batch);
};

IMPLEMENT_DYNCREATE(AddOnInterface, AddOnInterfaceObj)

namespace {
// The host takes the batches' dialogs and strings from this library.
const void* ThisModule() {
    Dl_info info{};
    return dladdr(reinterpret_cast<const void*>(&ThisModule), &info) ? info.dli_fbase : nullptr;
}
}  // namespace

void AddOnInterface::AOI_RegisterTemplates(unsigned resourceId, CTBNamespace* library) {
    const CTBNamespace ns = library ? *library : CTBNamespace(TB_LIBRARY_NAMESPACE);
    const BatchTemplates batches[] = {
        {"DocumentiAttivi", RUNTIME_CLASS(BDActiveDoc), RUNTIME_CLASS(CActiveDocView),
         "Unattended"},
        {"RicostruzioneVuoti", RUNTIME_CLASS(BDRicostruzioneVuoti),
         RUNTIME_CLASS(CRicostruzioneVuotiView), "BackGround"},
        {"ResoClientiVuoti", RUNTIME_CLASS(BDResoClientiVuoti),
         RUNTIME_CLASS(CResoClientiVuotiView), "BackGround"},
    };
    for (const BatchTemplates& batch : batches) Register(resourceId, ns, batch);
}

void AddOnInterface::Register(unsigned resourceId, const CTBNamespace& library,
                              const BatchTemplates& batch) {
    CTBNamespace documentNs = library;
    documentNs.SetObjectName(CTBNamespace::DOCUMENT, batch.name);
    const std::string module = library.GetObjectName(CTBNamespace::MODULE);
    const struct {
        const CRuntimeClass* frame;
        const CRuntimeClass* view;
        const char* name;
    } templates[] = {{RUNTIME_CLASS(CBatchFrame), batch.viewClass, "Default"},
                     {RUNTIME_CLASS(ADMFrame), RUNTIME_CLASS(ADMView), batch.windowless}};
    for (const auto& t : templates) {
        CDocTemplate* pTemplate = AfxGetBaseApp()->RegisterTemplate(
            resourceId, batch.documentClass, t.frame, t.view, documentNs, this, module, 0, t.name);
        if (!TB_ASSERT(pTemplate, "AddOnInterface::AOI_RegisterTemplates")) continue;
        pTemplate->SetResourceModule(ThisModule());
    }
}

}  // namespace hubbatches

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(hubbatches::AddOnInterface)
