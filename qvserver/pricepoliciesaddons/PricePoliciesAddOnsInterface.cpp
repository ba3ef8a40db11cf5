// HubPricingHooks: the price-policies hooks library's entry and add-on interface.
#include <string>
#include <vector>

#include "qvserver/pricepoliciesaddons/CDPriceListsWizard.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CClientDocArray.h"
#include "tbges/TbLibrary.h"

namespace hubpricinghooks {

class AddOnInterface : public AddOnInterfaceObj {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    void AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                              const CTBNamespace& library) override;
};

IMPLEMENT_DYNCREATE(AddOnInterface, AddOnInterfaceObj)

namespace {

struct AttachRow {
    const char* document;
    const char* clientDoc;
    CClientDoc* (*create)();
};

template <class T>
CClientDoc* New() {
    return new T;
}

constexpr AttachRow kAttachTable[] = {
    {"PriceListsWizard", "CDPriceListsWizard", &New<CDPriceListsWizard>},
};

}  // namespace

void AddOnInterface::AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                                          const CTBNamespace& library) {
    if (!document || !clientDocs) return;
    for (const AttachRow& row : kAttachTable) {
        if (!document->HasClientDocToAttach(std::string(row.document), 0)) continue;
        CClientDoc* clientDoc = row.create();
        clientDoc->Init(std::string(row.clientDoc), library);
        clientDocs->Add(clientDoc, true);
    }
}

}  // namespace hubpricinghooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(hubpricinghooks::AddOnInterface)
