// The host's inventory tables, its inventory-reasons lookup, and the inventory-entries and
// inventory-reasons documents, registered when the host loads the library.
#include "erp/core/DCompanyFiscalYears.h"
#include "erp/core/HostRanges.h"
#include "erp/core/RecordKinds.h"
#include "erp/core/RegisterHostTables.h"
#include "erp/core/RegisterHostTemplates.h"
#include "erp/inventory/BDInventoryClosing.h"
#include "erp/inventory/CDFiscalYearStock.h"
#include "erp/inventory/CInventoryEntriesView.h"
#include "erp/inventory/DInventoryEntries.h"
#include "erp/inventory/DInventoryReasons.h"
#include "erp/inventory/DInventoryReasonsView.h"
#include "erp/inventory/DLots.h"
#include "erp/inventory/DLotsAddOnFly.h"
#include "erp/inventory/HKLInventoryReasons.h"
#include "erp/inventory/TInventoryClosings.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "erp/inventory/TInventoryReasons.h"
#include "erp/inventory/TItemsStorageQty.h"
#include "erp/inventory/TLots.h"
#include "erp/inventory/TLotsStoragesQty.h"
#include "tbgenlib/CBatchFrame.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CClientDocArray.h"
#include "tbges/TbLibrary.h"

TB_LIBRARY_ENTRY()

namespace erp::inventory {

// Each override hands the host one kind of thing: templates that pair a document with its view,
// record types with their tables, lookups by name, and a client document to join a document that
// accepts it. A new document or table of this library has to be added to the matching override.
class AddOnInterface : public AddOnInterfaceObj {
public:
    void AOI_RegisterTemplates(unsigned, CTBNamespace*) override {
        RegisterHostTemplates(this, RUNTIME_CLASS(DInventoryEntries),
                              RUNTIME_CLASS(CInventoryEntriesView),
                              "Document.ERP.Inventory.Documents.InventoryEntries", "Inventory");
        RegisterHostTemplates(this, RUNTIME_CLASS(DInventoryReasons),
                              RUNTIME_CLASS(DInventoryReasonsView), kInventoryReasonsNamespace,
                              "Inventory");
        RegisterHostTemplates(this, RUNTIME_CLASS(DLots), RUNTIME_CLASS(CLotsView), kLotsNamespace,
                              "Inventory");
        RegisterHostTemplates(this, RUNTIME_CLASS(DLotsAddOnFly), RUNTIME_CLASS(CLotsAddOnFlyView),
                              kLotsAddOnFlyNamespace, "Inventory");
        // The closing run gets two templates with the same classes and namespace, told apart by
        // their name alone. It is registered directly because it needs CBatchFrame as its frame,
        // which the calls above have no argument for.
        for (const char* name : {"Default", "BackGround"}) {
            const CDocTemplate* closing = AfxGetBaseApp()->RegisterTemplate(
                0, RUNTIME_CLASS(BDInventoryClosing), RUNTIME_CLASS(CBatchFrame),
                RUNTIME_CLASS(CInventoryClosingView), CTBNamespace(kInventoryClosingNamespace),
                this, "Inventory", 0, name);
            // A null template from either pass raises the same assertion text, so the text does
            // not tell which of the two names failed.
            TB_ASSERT(closing, "BDInventoryClosing");
        }
    }
    bool AOI_RegisterTables(SqlConnection* connection, const char* text,
                            CTBNamespace* library) override {
        // Period rows are declared only once the tables are registered. Their four keys and two
        // periods are the six columns ItemsStorageQtyQuery searches by, and the two carried
        // quantities are those InventoryStockPosting shifts in later periods; a change to one of
        // these lists has to be made in the others too.
        const bool ok =
            RegisterHostTables<TInventoryEntries, TInventoryEntriesDetail, TInventoryReasons,
                               TItemsStorageQty, TLots, TLotsStoragesQty, TInventoryClosings>(
                connection, text, library, kinds::InventoryReferences(), kinds::InventoryRanges());
        // Stock, a customer's crates among it, is kept per fiscal period, each opening with the
        // balance the period before closes with (StockYears).
        if (ok)
            DeclarePeriodRows(
                connection,
                {PeriodRow::Of(TItemsStorageQty::GetStaticName(), PeriodRow::Period::Month)
                     .Keys({"Item", "Storage", "SpecificatorType", "Specificator"})
                     .Periods({"FiscalYear", "FiscalPeriod"})
                     .Carries({"OpeningQty", "InventoryQty"})});
        // A failed registration is answered as false, with no period rows declared.
        return ok;
    }
    void AOI_RegisterHotLinks(CTBNamespace& library) override {
        DeclareHotLinks(*this, library, {{"InventoryReasons", RUNTIME_CLASS(HKLInventoryReasons)}});
    }
    // A new fiscal year opens with the stock the years before it closed with.
    void AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                              const CTBNamespace& library) override {
        // The null checks come first because the same condition then calls the document. Documents
        // that do not take a client document for DCompanyFiscalYears are left as they are.
        if (!document || !clientDocs ||
            !document->HasClientDocToAttach(RUNTIME_CLASS(DCompanyFiscalYears)))
            return;
        // Named and given its library before it joins the array. The pointer is not deleted here:
        // it passes to clientDocs.
        auto* stock = new CDFiscalYearStock;
        stock->Init("CDFiscalYearStock", library);
        clientDocs->Add(stock, true);
    }
    // The release of the host schema; fixes to its keys raise the revision of the sql/ files.
    int AOI_DatabaseRelease() override { return 1; }
};

}  // namespace erp::inventory

TB_ADDON_INTERFACE(erp::inventory::AddOnInterface)
