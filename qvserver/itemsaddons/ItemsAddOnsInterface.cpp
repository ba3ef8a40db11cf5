// HubItemsHooks: the item hooks library's entry and add-on interface.
#include <string>
#include <vector>

#include "qvserver/itemsaddons/CDAnagraficaVuoti.h"
#include "qvserver/itemsaddons/CDItemsPriceLists.h"
#include "qvserver/itemsaddons/CDUoMDerivate.h"
#include "qvserver/itemsaddons/CDVuotiCustomer.h"
#include "qvserver/itemsaddons/CDWines.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CClientDocArray.h"
#include "tbges/TbLibrary.h"

namespace hubitemshooks {

class AddOnInterface : public AddOnInterfaceObj {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    void AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                              const CTBNamespace& library) override;
};

IMPLEMENT_DYNCREATE(AddOnInterface, AddOnInterfaceObj)

namespace {

struct ClientDocKind {
    const char* name;
    CClientDoc* (*create)();
};

struct AttachRow {
    const char* document;
    std::vector<ClientDocKind> clientDocs;
};

template <class T>
CClientDoc* New() {
    return new T;
}

const std::vector<AttachRow>& AttachTable() {
    static const std::vector<AttachRow> table{
        {"DItems",
         {{"CDAnagraficaVuoti", &New<CDAnagraficaVuoti>},
          {"CDUoMDerivate", &New<CDUoMDerivate>},
          {"CDWines", &New<CDWines>},
          {"CDItemsPriceLists", &New<CDItemsPriceLists>}}},
        {"DItemsCustomers", {{"CDVuotiCustomer", &New<CDVuotiCustomer>}}},
    };
    return table;
}

}  // namespace

void AddOnInterface::AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                                          const CTBNamespace& library) {
    if (!document || !clientDocs) return;
    for (const AttachRow& row : AttachTable()) {
        if (!document->HasClientDocToAttach(std::string(row.document), 0)) continue;
        for (const ClientDocKind& kind : row.clientDocs) {
            CClientDoc* clientDoc = kind.create();
            clientDoc->Init(std::string(kind.name), library);
            clientDocs->Add(clientDoc, true);
        }
    }
}

}  // namespace hubitemshooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(hubitemshooks::AddOnInterface)
