// HubQuotasHooks: the customer-quotations hooks library's entry and add-on interface.
#include <vector>

#include "qvserver/custquotasaddons/CDQuotaGrigliaVuoti.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/AddOnRegistration.h"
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

const std::vector<ClientDocAttachDecl>& AttachTable() {
    static const std::vector<ClientDocAttachDecl> table{
        {"DCustQuota", {ClientDocOf<CDQuotaGrigliaVuoti>("CDQuotaGrigliaVuoti")}},
    };
    return table;
}

}  // namespace

void AddOnInterface::AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                                          const CTBNamespace& library) {
    AttachClientDocsByTable(document, clientDocs, library, AttachTable());
}

}  // namespace hubquotashooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(hubquotashooks::AddOnInterface)
