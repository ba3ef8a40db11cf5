// LendPartiesHooks: the loan contracts and plants of customers, entry and add-on interface.
#include "rizezudu/custsuppaddons/CDContrattiRizezudu.h"
#include "rizezudu/custsuppaddons/CDManagementImpianti.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CClientDocArray.h"
#include "tbges/TbLibrary.h"

namespace lendpartieshooks {

class AddOnInterface : public AddOnInterfaceObj {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    void AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                              const CTBNamespace& library) override;
};

IMPLEMENT_DYNCREATE(AddOnInterface, AddOnInterfaceObj)

void AddOnInterface::AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                                          const CTBNamespace& library) {
    if (!document || !clientDocs || !document->HasClientDocToAttach("DCustomers", 0)) return;
    auto* plants = new CDManagementImpianti;
    plants->Init("ManagementImpianti", library);
    clientDocs->Add(plants, true);
    auto* contracts = new CDContrattiRizezudu;
    contracts->Init("ContrattiRizezudu", library);
    clientDocs->Add(contracts, true);
}

}  // namespace lendpartieshooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(lendpartieshooks::AddOnInterface)
