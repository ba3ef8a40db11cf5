// HubSaleOrdersHooks: the sale-orders hooks library's entry and add-on interface.
#include <string>
#include <vector>

#include "qvserver/saleordersaddons/CDOrdGrigliaVuoti.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CClientDocArray.h"
#include "tbges/TbLibrary.h"

namespace hubsaleordershooks {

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

CClientDoc* NewOrderGrid() {
    return new CDOrdGrigliaVuoti;
}

// The host has no loading procedures yet ("FDCustQuotaLoading", "FDSaleOrderLoading"): their
// client document comes with them.
const std::vector<AttachRow>& AttachTable() {
    static const std::vector<AttachRow> table{
        {"DSalesOrder", "CDOrdGrigliaVuoti", &NewOrderGrid},
    };
    return table;
}

}  // namespace

void AddOnInterface::AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                                          const CTBNamespace& library) {
    if (!document || !clientDocs) return;
    for (const AttachRow& row : AttachTable()) {
        if (!document->HasClientDocToAttach(std::string(row.document), 0)) continue;
        CClientDoc* clientDoc = row.create();
        clientDoc->Init(std::string(row.clientDoc), library);
        clientDocs->Add(clientDoc, true);
    }
}

}  // namespace hubsaleordershooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(hubsaleordershooks::AddOnInterface)
