// LendSalesHooks: the loan hooks of delivery notes and returns, entry and add-on interface.
#include <vector>

#include "rizezudu/salesaddons/CDFatturazioneComodati.h"
#include "rizezudu/salesaddons/CDFreeLoanStorage.h"
#include "rizezudu/salesaddons/CDRizezuduDeleting.h"
#include "rizezudu/salesaddons/CDSalesPeople.h"
#include "rizezudu/salesaddons/CDVenditaContratto.h"
#include "rizezudu/salesaddons/CDVenditaRizezudu.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"

namespace lendsaleshooks {

namespace {

// The statics are built on the first call and live on, so the returned reference stays valid for
// its users.
const std::vector<ClientDocAttachDecl>& AttachTable() {
    // Delivery notes and returns from customer share this list, so a client document added here is
    // attached to both.
    static const std::vector<ClientDocDecl> loanDocs{
        ClientDocOf<CDVenditaRizezudu>("VenditaRizezudu"),
        ClientDocOf<CDVenditaContratto>("VenditaContratto"),
        WindowClientDocOf<CDFreeLoanStorage>("FreeLoanStorage"),
    };
    // The name on the left is the host document; the other three hosts get one client document of
    // their own.
    static const std::vector<ClientDocAttachDecl> table{
        {"DDN", loanDocs},
        {"DReturnsFromCustomer", loanDocs},
        {"BDSalesDocDeleting", {ClientDocOf<CDRizezuduDeleting>("CDRizezuduDeleting")}},
        {"BDDeferredInvoicing", {ClientDocOf<CDFatturazioneComodati>("CDFatturazioneComodati")}},
        {"DSalesPeople", {ClientDocOf<CDSalesPeople>("CDSalesPeople")}},
    };
    return table;
}

}  // namespace

class AddOnInterface : public HookLibraryInterface {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    // Hands over the function, not the table it builds.
    AddOnInterface() : HookLibraryInterface(AttachTable) {}
};

// Creation from the run-time class needs the default constructor, so the interface must keep one
// without arguments.
IMPLEMENT_DYNCREATE(AddOnInterface, HookLibraryInterface)

}  // namespace lendsaleshooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(lendsaleshooks::AddOnInterface)
