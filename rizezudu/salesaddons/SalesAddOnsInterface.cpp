// LendSalesHooks: the loan hooks of delivery notes and returns, entry and add-on interface.
#include "rizezudu/salesaddons/CDFreeLoanStorage.h"
#include "rizezudu/salesaddons/CDRizezuduDeleting.h"
#include "rizezudu/salesaddons/CDSalesPeople.h"
#include "rizezudu/salesaddons/CDVenditaContratto.h"
#include "rizezudu/salesaddons/CDVenditaRizezudu.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CClientDocArray.h"
#include "tbges/TbLibrary.h"

namespace lendsaleshooks {

class AddOnInterface : public AddOnInterfaceObj {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    void AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                              const CTBNamespace& library) override;
};

IMPLEMENT_DYNCREATE(AddOnInterface, AddOnInterfaceObj)

void AddOnInterface::AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                                          const CTBNamespace& library) {
    if (!document || !clientDocs) return;
    const auto add = [&](CClientDoc* clientDoc, const char* name) {
        clientDoc->Init(name, library);
        clientDocs->Add(clientDoc, true);
    };
    for (const char* host : {"DDN", "DReturnsFromCustomer"}) {
        if (!document->HasClientDocToAttach(host, 0)) continue;
        add(new CDVenditaRizezudu, "VenditaRizezudu");
        add(new CDVenditaContratto, "VenditaContratto");
        if (!document->IsInUnattendedMode()) add(new CDFreeLoanStorage, "FreeLoanStorage");
    }
    if (document->HasClientDocToAttach("BDSalesDocDeleting", 0))
        add(new CDRizezuduDeleting, "CDRizezuduDeleting");
    if (document->HasClientDocToAttach("DSalesPeople", 0)) add(new CDSalesPeople, "CDSalesPeople");
}

}  // namespace lendsaleshooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(lendsaleshooks::AddOnInterface)
