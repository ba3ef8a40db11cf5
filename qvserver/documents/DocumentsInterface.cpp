// HubForms: the documents library's entry and add-on interface.
#include <dlfcn.h>

#include <string>

#include "erp/core/CHostMasterFrame.h"
#include "qvserver/documents/CAccInvoiceVuotiView.h"
#include "qvserver/documents/CCalicoreDefaultView.h"
#include "qvserver/documents/CDNVuotiView.h"
#include "qvserver/documents/CDenominationView.h"
#include "qvserver/documents/CDistinteVuotiView.h"
#include "qvserver/documents/CReturnsCustVuotiViewView.h"
#include "qvserver/documents/CWineCodesView.h"
#include "qvserver/documents/DAccInvoiceVuoti.h"
#include "qvserver/documents/DCalicoreDefault.h"
#include "qvserver/documents/DDNVuoti.h"
#include "qvserver/documents/DDenomination.h"
#include "qvserver/documents/DDistinteVuoti.h"
#include "qvserver/documents/DReturnsCustVuoti.h"
#include "qvserver/documents/DWineCodes.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/ADMFrame.h"
#include "tbgenlib/ADMView.h"
#include "tbges/CBaseApp.h"
#include "tbges/TbLibrary.h"

namespace hubforms {

class AddOnInterface : public AddOnInterfaceObj {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    void AOI_RegisterTemplates(unsigned resourceId, CTBNamespace* library) override;

private:
    struct DocumentTemplates {
        const char* name;
        const CRuntimeClass* documentClass;
        const CRuntimeClass* viewClass;
        // Without a window: "Unattended" for the module's own tables, "BackGround" for the
        // variants of the host's sales documents, as the host names theirs.
        const char* windowless;
    };

    void Register(unsigned resourceId, const CTBNamespace& library, const DocumentTemplates& doc);
};

IMPLEMENT_DYNCREATE(AddOnInterface, AddOnInterfaceObj)

namespace {
// The load address of this library: the host takes the documents' dialogs and strings from
// it.
const void* ThisModule() {
    Dl_info info{};
    return dladdr(reinterpret_cast<const void*>(&ThisModule), &info) ? info.dli_fbase : nullptr;
}
}  // namespace

void AddOnInterface::AOI_RegisterTemplates(unsigned resourceId, CTBNamespace* library) {
    const CTBNamespace ns = library ? *library : CTBNamespace(TB_LIBRARY_NAMESPACE);
    const DocumentTemplates documents[] = {
        {"CalicoreDefault", RUNTIME_CLASS(DCalicoreDefault), RUNTIME_CLASS(CCalicoreDefaultView),
         "Unattended"},
        {"AnagraficaDistinta", RUNTIME_CLASS(DDistinteVuoti), RUNTIME_CLASS(CDistinteVuotiView),
         "Unattended"},
        {"WineCodes", RUNTIME_CLASS(DWineCodes), RUNTIME_CLASS(CWineCodesView), "Unattended"},
        {"Denomination", RUNTIME_CLASS(DDenomination), RUNTIME_CLASS(CDenominationView),
         "Unattended"},
        {"DeliveryNotes", RUNTIME_CLASS(DDNVuoti), RUNTIME_CLASS(CDNVuotiView), "BackGround"},
        {"AccInvoice", RUNTIME_CLASS(DAccInvoiceVuoti), RUNTIME_CLASS(CAccInvoiceVuotiView),
         "BackGround"},
        {"ReturnsFromCustomer", RUNTIME_CLASS(DReturnsCustVuoti),
         RUNTIME_CLASS(CReturnsCustVuotiViewView), "BackGround"},
    };
    for (const DocumentTemplates& doc : documents) Register(resourceId, ns, doc);
}

void AddOnInterface::Register(unsigned resourceId, const CTBNamespace& library,
                              const DocumentTemplates& doc) {
    CTBNamespace documentNs = library;
    documentNs.SetObjectName(CTBNamespace::DOCUMENT, doc.name);
    const std::string module = library.GetObjectName(CTBNamespace::MODULE);
    const struct {
        const CRuntimeClass* frame;
        const CRuntimeClass* view;
        const char* name;
        // The host's master frame, whose standard buttons the documents trim.
    } templates[] = {{RUNTIME_CLASS(erp::CHostMasterFrame), doc.viewClass, "Default"},
                     {RUNTIME_CLASS(ADMFrame), RUNTIME_CLASS(ADMView), doc.windowless}};
    for (const auto& t : templates) {
        CDocTemplate* pTemplate = AfxGetBaseApp()->RegisterTemplate(
            resourceId, doc.documentClass, t.frame, t.view, documentNs, this, module, 0, t.name);
        if (!TB_ASSERT(pTemplate, "AddOnInterface::AOI_RegisterTemplates")) continue;
        pTemplate->SetResourceModule(ThisModule());
    }
}

}  // namespace hubforms

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(hubforms::AddOnInterface)
