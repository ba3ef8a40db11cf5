// LendStockHooks: the loan hooks of inventory entries, entry and add-on interface.
#include "rizezudu/inventoryaddons/CDMovimentiMagazzino.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CClientDocArray.h"
#include "tbges/TbLibrary.h"

namespace lendstockhooks {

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
    auto* clientDoc = new CDMovimentiMagazzino;
    clientDoc->Init("MovimentiMagazzino", library);
    clientDocs->Add(clientDoc, true);
}

}  // namespace lendstockhooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(lendstockhooks::AddOnInterface)
