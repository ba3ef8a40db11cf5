// CratesPurchasesHooks: the purchase hooks library's entry and add-on interface.
#include <vector>

#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/CSlaveFrame.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/CBaseApp.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"
#include "vodezazeduvaz/purchasesaddons/CDDepositoVodezAzeduvaz.h"
#include "vodezazeduvaz/purchasesaddons/CDDepositoVodezAzeduvazView.h"
#include "vodezazeduvaz/purchasesaddons/CDPurchaseAccisa.h"
#include "vodezazeduvaz/purchasesaddons/CDPurchaseDoc.h"
#include "vodezazeduvaz/purchasesaddons/CDPurchaseDocDeleting.h"
#include "vodezazeduvaz/purchasesaddons/CDPurchaseLoaders.h"
#include "vodezazeduvaz/purchasesaddons/CDRetSuppDeleting.h"
#include "vodezazeduvaz/purchasesaddons/CDReturnSupp.h"
#include "vodezazeduvaz/purchasesaddons/CDScadenzeRateAcquisti.h"

namespace cratespurchaseshooks {

namespace {

const ClientDocDecl kPurchaseDoc = ClientDocOf<CDPurchaseDoc>("CDPurchaseDoc");
const ClientDocDecl kPurchaseAccisa = ClientDocOf<CDPurchaseAccisa>("CDPurchaseAccisa");
const ClientDocDecl kLoaders = ClientDocOf<CDPurchaseLoaders>("CDPurchaseLoaders");
// Only a document run by a user shows the supplier's deposits.
const ClientDocDecl kDeposito =
    WindowClientDocOf<CDDepositoVodezAzeduvaz>("CDDepositoVodezAzeduvaz");
const ClientDocDecl kReturnSupp = ClientDocOf<CDReturnSupp>("CDReturnSupp");
const ClientDocDecl kScadenze = ClientDocOf<CDScadenzeRateAcquisti>("CDScadenzeRateAcquisti");

// Each row in the order the documents' client documents follow one another; the rows of the
// loaders, the returns to suppliers and the deletion batches, and the other client documents
// of these rows, join them as they are built.
const std::vector<ClientDocAttachDecl>& AttachTable() {
    static const std::vector<ClientDocAttachDecl> table{
        {"DBillOfLading", {kPurchaseDoc, kDeposito, kPurchaseAccisa}},
        {"DPurchaseInvoice", {kPurchaseDoc, kScadenze, kDeposito, kPurchaseAccisa}},
        {"DCreditNotes", {kPurchaseDoc, kScadenze, kDeposito, kPurchaseAccisa}},
        {"BDBillsOfLadingPosting", {kPurchaseDoc}},
        {"BDInvoicesPosting", {kPurchaseDoc}},
        {"BDCreditNotesPosting", {kPurchaseDoc}},
        {"FDBOLLoading", {kLoaders}},
        {"BDSalesDocDeleting", {ClientDocOf<CDRetSuppDeleting>("CDRetSuppDeleting")}},
        {"FDBillOfLadingToInvoiceLoading", {kLoaders}},
        {"DReturnToSupplier", {kReturnSupp, kDeposito}},
        {"FDInvoiceLoading", {kLoaders}},
        {"FDPurchaseInvoiceLoading", {kLoaders}},
        {"BDPurchasesDocDeleting", {ClientDocOf<CDPurchaseDocDeleting>("CDPurchaseDocDeleting")}},
        {"FDBOLForReturnLoading", {kLoaders}},
    };
    return table;
}

}  // namespace

class AddOnInterface : public HookLibraryInterface {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    AddOnInterface() : HookLibraryInterface(AttachTable) {}
    void AOI_RegisterTemplates(unsigned resourceId, CTBNamespace* library) override;
};

IMPLEMENT_DYNCREATE(AddOnInterface, HookLibraryInterface)

namespace {
// An address inside this library, which the host takes the monitor's dialogs from.
const char kThisLibrary = 0;
}  // namespace

// The window of the supplier deposit monitor: a further view, no document of its own.
void AddOnInterface::AOI_RegisterTemplates(unsigned resourceId, CTBNamespace* library) {
    const CTBNamespace ns = library ? *library : CTBNamespace(TB_LIBRARY_NAMESPACE);
    CDocTemplate* pBaseTemplate = AfxGetBaseApp()->RegisterTemplate(
        resourceId, RUNTIME_CLASS(CBaseDocument), RUNTIME_CLASS(CSlaveFrame),
        RUNTIME_CLASS(CDDepositoVodezAzeduvazView), ns, this, "", 0, "");
    if (!TB_ASSERT(pBaseTemplate, "AddOnInterface::AOI_RegisterTemplates")) return;
    pBaseTemplate->SetResourceModule(TbLibraryModule::HandleOf(&kThisLibrary));
}

}  // namespace cratespurchaseshooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(cratespurchaseshooks::AddOnInterface)
