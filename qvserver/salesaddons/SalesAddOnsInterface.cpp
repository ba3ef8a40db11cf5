// HubSalesHooks: the sales hooks library's entry and add-on interface.
#include <string>
#include <vector>

#include "qvserver/salesaddons/CDSalesGrigliaVuoti.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CClientDocArray.h"
#include "tbges/TbLibrary.h"

namespace hubsaleshooks {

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

CClientDoc* NewSalesGrid() {
    return new CDSalesGrigliaVuoti;
}

const ClientDocKind kSalesGrid{"CDSalesGrigliaVuoti", &NewSalesGrid};

// The empties-only documents are named, not linked: their library is built on this one's
// neighbours, not below it. Every document is attached alike, with or without a window: the
// client documents decide later what a windowless document needs.
const std::vector<AttachRow>& AttachTable() {
    static const std::vector<AttachRow> table{
        {"DDN", {kSalesGrid}},
        {"DDNVuoti", {kSalesGrid}},
        {"DAccompanyingInvoice", {kSalesGrid}},
        {"DAccInvoiceVuoti", {kSalesGrid}},
        {"DSaleInvoice", {kSalesGrid}},
        {"DReceipt", {kSalesGrid}},
        {"DReturnsFromCustomer", {kSalesGrid}},
        {"DReturnsCustVuoti", {kSalesGrid}},
        {"DCreditNote", {kSalesGrid}},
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

}  // namespace hubsaleshooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(hubsaleshooks::AddOnInterface)
