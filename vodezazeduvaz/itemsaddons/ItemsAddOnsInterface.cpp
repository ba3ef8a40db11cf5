// CratesItemsHooks: the purchase side's item hooks library: entry and add-on interface.
#include <vector>

#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"
#include "vodezazeduvaz/itemsaddons/CDAnagraficaVuotiAcq.h"
#include "vodezazeduvaz/itemsaddons/CDItemsAccisa.h"
#include "vodezazeduvaz/itemsaddons/CDItemsSupplier.h"
#include "vodezazeduvaz/itemsaddons/CDPurchaseUoMDerivate.h"

namespace cratesitemshooks {

namespace {

// Lists the host documents by name with the client documents attached to each: three on the item
// document, one on the item-supplier document. The table is a local static, built at the first
// call, so the returned reference stays valid afterwards.
const std::vector<ClientDocAttachDecl>& AttachTable() {
    static const std::vector<ClientDocAttachDecl> table{
        {"DItems",
         {ClientDocOf<CDAnagraficaVuotiAcq>("CDAnagraficaVuotiAcq"),
          ClientDocOf<CDItemsAccisa>("CDItemsAccisa"),
          ClientDocOf<CDPurchaseUoMDerivate>("CDPurchaseUoMDerivate")}},
        {"DItemsSuppliers", {ClientDocOf<CDItemsSupplier>("CDItemsSupplier")}},
    };
    return table;
}

}  // namespace

class AddOnInterface : public HookLibraryInterface {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    // The base receives the function and not its result, which leaves to the base when the table
    // is built.
    AddOnInterface() : HookLibraryInterface(AttachTable) {}
};

IMPLEMENT_DYNCREATE(AddOnInterface, HookLibraryInterface)

}  // namespace cratesitemshooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(cratesitemshooks::AddOnInterface)
