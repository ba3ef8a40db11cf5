// HubParts: the components library's entry and add-on interface.
#include "qvserver/components/CDStorageVuoti.h"
#include "qvserver/components/CalicoreFormats.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CClientDocArray.h"
#include "tbges/TbLibrary.h"

namespace hubparts {

class AddOnInterface : public AddOnInterfaceObj {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    void AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                              const CTBNamespace& library) override;
    void AOI_RegisterFormatters(CTBNamespace& library) override;
};

IMPLEMENT_DYNCREATE(AddOnInterface, AddOnInterfaceObj)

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
        if (!document->HasClientDocToAttach(name, 0) || document->IsInUnattendedMode()) continue;
        auto* clientDoc = new CDStorageVuoti;
        clientDoc->Init("CDStorageVuoti", library);
        clientDocs->Add(clientDoc, true);
    }
}

void AddOnInterface::AOI_RegisterFormatters(CTBNamespace& library) {
    RegisterCalicoreFormats(library);
}

}  // namespace hubparts

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(hubparts::AddOnInterface)
