// LendItemsHooks: the loan tab of items, entry and add-on interface.
#include "rizezudu/itemsaddons/CDArticoliRizezudu.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CClientDocArray.h"
#include "tbges/TbLibrary.h"

namespace lenditemshooks {

class AddOnInterface : public AddOnInterfaceObj {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    void AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                              const CTBNamespace& library) override;
};

IMPLEMENT_DYNCREATE(AddOnInterface, AddOnInterfaceObj)

void AddOnInterface::AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                                          const CTBNamespace& library) {
    if (!document || !clientDocs || !document->HasClientDocToAttach("DItems", 0)) return;
    auto* clientDoc = new CDArticoliRizezudu;
    clientDoc->Init("ArticoliRizezudu", library);
    clientDocs->Add(clientDoc, true);
}

}  // namespace lenditemshooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(lenditemshooks::AddOnInterface)
