// CratesPurchaseOrdersHooks: the purchase orders hook library's entry and add-on interface.
#include <vector>

#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"
#include "vodezazeduvaz/purchaseordersaddons/CDPurchaseOrd.h"
#include "vodezazeduvaz/purchaseordersaddons/CDPurchaseOrdLoaders.h"
#include "vodezazeduvaz/purchasesaddons/CDDepositoVodezAzeduvaz.h"

namespace cratespurchaseordershooks {

namespace {

const ClientDocDecl kLoaders = ClientDocOf<CDPurchaseOrdLoaders>("CDPurchaseOrdLoaders");

// The supplier's deposit situation joins the order's row when the purchase hooks give it.
const std::vector<ClientDocAttachDecl>& AttachTable() {
    static const std::vector<ClientDocAttachDecl> table{
        {"FDPurchaseOrderLoading", {kLoaders}},
        {"FDSaleToPurchaseOrderLoading", {kLoaders}},
        {"DPurchaseOrder",
         {ClientDocOf<CDPurchaseOrd>("CDPurchaseOrd"),
          WindowClientDocOf<cratespurchaseshooks::CDDepositoVodezAzeduvaz>(
              "CDDepositoVodezAzeduvaz")}},
    };
    return table;
}

}  // namespace

class AddOnInterface : public HookLibraryInterface {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    AddOnInterface() : HookLibraryInterface(AttachTable) {}
};

IMPLEMENT_DYNCREATE(AddOnInterface, HookLibraryInterface)

}  // namespace cratespurchaseordershooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(cratespurchaseordershooks::AddOnInterface)
