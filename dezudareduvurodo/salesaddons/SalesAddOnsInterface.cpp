// TradeSalesHooks: the commercial plan's sales-document hooks: entry and add-on interface.
#include "dezudareduvurodo/salesaddons/CDLotSaleDoc.h"
#include "dezudareduvurodo/salesaddons/CDPianoSaleDoc.h"
#include "erp/sales/DSaleDoc.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CClientDocArray.h"
#include "tbges/TbLibrary.h"

namespace tradesaleshooks {

class AddOnInterface : public AddOnInterfaceObj {
    DECLARE_DYNCREATE(AddOnInterface)
public:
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
