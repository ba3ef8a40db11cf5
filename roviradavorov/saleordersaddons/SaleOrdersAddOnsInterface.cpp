// HaulSaleOrdersHooks: the loading-plan module's sale-order hooks library: entry and add-on
// interface.
#include <vector>

#include "roviradavorov/saleordersaddons/CDSaleOrdCalculateWeight.h"
#include "roviradavorov/saleordersaddons/CDSaleOrdCargoPlans.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"

namespace haulsaleordershooks {

namespace {

// Attaches both hooks to the sale order. The weights are set before the save and the plans follow
// inside it, so plan lines are filled from lines already weighed.
const std::vector<ClientDocAttachDecl>& AttachTable() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<ClientDocAttachDecl> table{
        {"DSalesOrder",
         {ClientDocOf<CDSaleOrdCalculateWeight>("CDSaleOrdCalculateWeight"),
          ClientDocOf<CDSaleOrdCargoPlans>("CDSaleOrdCargoPlans")}},
    };
    return table;
}

}  // namespace

TB_HOOK_LIBRARY_INTERFACE(AttachTable);

}  // namespace haulsaleordershooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(haulsaleordershooks::AddOnInterface)
