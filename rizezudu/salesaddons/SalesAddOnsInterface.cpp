// LendSalesHooks: the loan hooks of delivery notes and returns, entry and add-on interface.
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
    for (const char* host : {"DDN", "DReturnsFromCustomer"}) {
        if (!document->HasClientDocToAttach(host, 0)) continue;
        auto* movements = new CDVenditaRizezudu;
        movements->Init("VenditaRizezudu", library);
        clientDocs->Add(movements, true);
        auto* contract = new CDVenditaContratto;
        contract->Init("VenditaContratto", library);
        clientDocs->Add(contract, true);
    }
}

}  // namespace lendsaleshooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(lendsaleshooks::AddOnInterface)
