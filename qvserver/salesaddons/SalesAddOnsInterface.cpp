// HubSalesHooks: the sales hooks library's entry and add-on interface.
#include <string>
#include <vector>

#include "qvserver/salesaddons/CDSalesDocDeleting.h"
#include "qvserver/salesaddons/CDSalesGrigliaVuoti.h"
#include "qvserver/salesaddons/CDScadenze.h"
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

CClientDoc* NewScadenze() {
    return new CDScadenze;
}

CClientDoc* NewSalesDocDeleting() {
    return new CDSalesDocDeleting;
}

const ClientDocKind kSalesGrid{"CDSalesGrigliaVuoti", &NewSalesGrid};
// After the grid, always: the grid asks it about the schedule.
const ClientDocKind kScadenze{"CDScadenze", &NewScadenze};
const ClientDocKind kSalesDocDeleting{"CDSalesDocDeleting", &NewSalesDocDeleting};

// The empties-only documents are named, not linked: their library is built on this one's
// neighbours, not below it. Every document is attached alike, with or without a window: the
// client documents decide later what a windowless document needs.
const std::vector<AttachRow>& AttachTable() {
    static const std::vector<AttachRow> table{
        {"DDN", {kSalesGrid}},
        {"DDNVuoti", {kSalesGrid}},
        {"DAccompanyingInvoice", {kSalesGrid, kScadenze}},
        {"DAccInvoiceVuoti", {kSalesGrid, kScadenze}},
        {"DSaleInvoice", {kSalesGrid, kScadenze}},
        {"DReceipt", {kSalesGrid, kScadenze}},
        {"DReturnsFromCustomer", {kSalesGrid}},
        {"DReturnsCustVuoti", {kSalesGrid}},
        {"DCreditNote", {kSalesGrid, kScadenze}},
        {"BDSalesDocDeleting", {kSalesDocDeleting}},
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
