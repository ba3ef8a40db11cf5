// HubParts: the components library's entry and add-on interface.

#include "qvserver/components/CDStorageVuoti.h"
#include "qvserver/components/CDStorageVuotiView.h"
#include "qvserver/components/CalicoreFormats.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/CSlaveFrame.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CBaseApp.h"
#include "tbges/CClientDocArray.h"
#include "tbges/TbLibrary.h"

namespace hubparts {

// Connects this library to the host: it registers the window template, adds the client document to
// sales documents and enters the number formats. It holds no state, so each call depends on its
// arguments alone.
class AddOnInterface : public AddOnInterfaceObj {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    void AOI_RegisterTemplates(unsigned resourceId, CTBNamespace* library) override;
    void AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                              const CTBNamespace& library) override;
    void AOI_RegisterFormatters(CTBNamespace& library) override;
};

IMPLEMENT_DYNCREATE(AddOnInterface, AddOnInterfaceObj)

namespace {
// An address inside this library, which the host takes the view's resources from.
const char kThisLibrary = 0;
}  // namespace

// The template of the empties-by-storage window: a slave view under the library's own
// namespace, no document of its own.
void AddOnInterface::AOI_RegisterTemplates(unsigned resourceId, CTBNamespace* library) {
    // The caller may pass no namespace; the library's own constant then takes its place.
    const CTBNamespace ns = library ? *library : CTBNamespace(TB_LIBRARY_NAMESPACE);
    CDocTemplate* pBaseTemplate = AfxGetBaseApp()->RegisterTemplate(
        resourceId, RUNTIME_CLASS(CBaseDocument), RUNTIME_CLASS(CSlaveFrame),
        RUNTIME_CLASS(CDStorageVuotiView), ns, this, "", 0, "");
    // Without a template there is nothing to give the resource module to.
    if (!TB_ASSERT(pBaseTemplate, "AddOnInterface::AOI_RegisterTemplates")) return;
    pBaseTemplate->SetResourceModule(TbLibraryModule::HandleOf(&kThisLibrary));
}

// Gives a CDStorageVuoti to documents that accept a client document under one of the listed names.
// The names are compared as text by the document, so they must be spelled as it knows them. The
// document and the array must not be null.
void AddOnInterface::AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                                          const CTBNamespace& library) {
    static const char* const kSalesDocuments[] = {"DDN",
                                                  "DAccompanyingInvoice",
                                                  "DSaleInvoice",
                                                  "DReceipt",
                                                  "DReturnsFromCustomer",
                                                  "DCreditNote",
                                                  "DSalesOrder",
                                                  "DCustQuota",
                                                  "DDNVuoti",
                                                  "DAccInvoiceVuoti",
                                                  "DReturnsCustVuoti"};
    for (const char* name : kSalesDocuments) {
        // Documents running unattended get none, whatever their name.
        if (!document->HasClientDocToAttach(name, 0) || document->IsInUnattendedMode()) continue;
        auto* clientDoc = new CDStorageVuoti;
        // The client document gets its name and library before it enters the array.
        clientDoc->Init("CDStorageVuoti", library);
        clientDocs->Add(clientDoc, true);
    }
}

void AddOnInterface::AOI_RegisterFormatters(CTBNamespace& library) {
    RegisterCalicoreFormats(library);
}

}  // namespace hubparts

// Both macros stand outside the namespace, so the class is given with its full name.
TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(hubparts::AddOnInterface)
