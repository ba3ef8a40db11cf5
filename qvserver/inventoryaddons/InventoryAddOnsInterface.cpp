// HubStockHooks: the inventory hooks library's entry and add-on interface.
#include "qvserver/inventoryaddons/CDInventoryEntries.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CClientDocArray.h"
#include "tbges/TbLibrary.h"

namespace hubstockhooks {

class AddOnInterface : public AddOnInterfaceObj {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    void AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                              const CTBNamespace& library) override;
};

IMPLEMENT_DYNCREATE(AddOnInterface, AddOnInterfaceObj)

void AddOnInterface::AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                                          const CTBNamespace& library) {
    if (!document || !clientDocs || !document->HasClientDocToAttach("DInventoryEntries", 0)) return;
    auto* clientDoc = new CDInventoryEntries;
    clientDoc->Init("CDInventoryEntries", library);
    clientDocs->Add(clientDoc, true);
}

}  // namespace hubstockhooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(hubstockhooks::AddOnInterface)
