// CratesPurchasesHooks: the purchase hooks library's entry and add-on interface.
#include <vector>

#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"
#include "vodezazeduvaz/purchasesaddons/CDPurchaseAccisa.h"
#include "vodezazeduvaz/purchasesaddons/CDPurchaseDoc.h"
#include "vodezazeduvaz/purchasesaddons/CDPurchaseLoaders.h"
#include "vodezazeduvaz/purchasesaddons/CDRetSuppDeleting.h"
#include "vodezazeduvaz/purchasesaddons/CDReturnSupp.h"

namespace cratespurchaseshooks {

namespace {

const ClientDocDecl kPurchaseDoc = ClientDocOf<CDPurchaseDoc>("CDPurchaseDoc");
const ClientDocDecl kPurchaseAccisa = ClientDocOf<CDPurchaseAccisa>("CDPurchaseAccisa");
const ClientDocDecl kLoaders = ClientDocOf<CDPurchaseLoaders>("CDPurchaseLoaders");
const ClientDocDecl kReturnSupp = ClientDocOf<CDReturnSupp>("CDReturnSupp");

// Each row in the order the documents' client documents follow one another; the rows of the
// loaders, the returns to suppliers and the deletion batches, and the other client documents
// of these rows, join them as they are built.
const std::vector<ClientDocAttachDecl>& AttachTable() {
    static const std::vector<ClientDocAttachDecl> table{
        {"DBillOfLading", {kPurchaseDoc, kPurchaseAccisa}},
        {"DPurchaseInvoice", {kPurchaseDoc, kPurchaseAccisa}},
        {"DCreditNotes", {kPurchaseDoc, kPurchaseAccisa}},
        {"BDBillsOfLadingPosting", {kPurchaseDoc}},
        {"BDInvoicesPosting", {kPurchaseDoc}},
        {"BDCreditNotesPosting", {kPurchaseDoc}},
        {"FDBOLLoading", {kLoaders}},
        {"BDSalesDocDeleting", {ClientDocOf<CDRetSuppDeleting>("CDRetSuppDeleting")}},
        {"FDBillOfLadingToInvoiceLoading", {kLoaders}},
        {"DReturnToSupplier", {kReturnSupp}},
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

}  // namespace cratespurchaseshooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(cratespurchaseshooks::AddOnInterface)
