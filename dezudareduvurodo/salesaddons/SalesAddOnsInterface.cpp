// TradeSalesHooks: the commercial plan's sales-document hooks: entry and add-on interface.
#include "dezudareduvurodo/components/DiscountPopupTemplate.h"
#include "dezudareduvurodo/salesaddons/CDLotSaleDoc.h"
#include "dezudareduvurodo/salesaddons/CDPianoSaleDoc.h"
#include "dezudareduvurodo/salesaddons/CSaleDocDiscountsView.h"
#include "erp/sales/DReturnToSupplier.h"
#include "erp/sales/DSaleDoc.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CClientDocArray.h"
#include "tbges/TbLibrary.h"

namespace tradesaleshooks {

namespace {
// An address inside this library, which the host takes the pop-up's dialogs from.
const char kThisLibrary = 0;
}  // namespace

class AddOnInterface : public AddOnInterfaceObj {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    // The discount pop-up of the returns' lines.
    void AOI_RegisterTemplates(unsigned resourceId, CTBNamespace* library) override {
        tradeparts::RegisterDiscountPopup(
            resourceId, library ? *library : CTBNamespace(TB_LIBRARY_NAMESPACE),
            RUNTIME_CLASS(erp::DReturnToSupplier), RUNTIME_CLASS(CSaleDocDiscountsView), this,
            &kThisLibrary);
    }
    // The plan on the returns to supplier.
    void AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                              const CTBNamespace& library) override {
        if (!document->HasClientDocToAttach("DReturnToSupplier")) return;
        auto* plan = new CDPianoSaleDoc;
        plan->Init("CDPianoSaleDoc", library);
        clientDocs->Add(plan);
    }
    // Every sales document shows its lines' lot costs, returns to supplier included.
    void AOI_AttachFamilyClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                                    const CTBNamespace& library) override {
        if (!document->HasClientDocToAttach(RUNTIME_CLASS(erp::DSaleDoc))) return;
        auto* lots = new CDLotSaleDoc;
        lots->Init("CDLotSaleDoc", library);
        clientDocs->Add(lots);
    }
};

IMPLEMENT_DYNCREATE(AddOnInterface, AddOnInterfaceObj)

}  // namespace tradesaleshooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(tradesaleshooks::AddOnInterface)
