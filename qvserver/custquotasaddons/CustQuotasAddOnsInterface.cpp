// HubQuotasHooks: the customer-quotations hooks library's entry and add-on interface.
#include <string>
#include <vector>

#include "qvserver/custquotasaddons/CDQuotaGrigliaVuoti.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CClientDocArray.h"
#include "tbges/TbLibrary.h"

namespace hubquotashooks {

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

CClientDoc* NewQuotaGrid() {
    return new CDQuotaGrigliaVuoti;
}

const std::vector<AttachRow>& AttachTable() {
    static const std::vector<AttachRow> table{
        {"DCustQuota", "CDQuotaGrigliaVuoti", &NewQuotaGrid},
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

}  // namespace hubquotashooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(hubquotashooks::AddOnInterface)
