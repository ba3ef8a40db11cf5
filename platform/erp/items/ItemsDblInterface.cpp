// The host's items tables and lookups: entered when the host loads the library.
#include "erp/core/HostRanges.h"
#include "erp/core/RecordKinds.h"
#include "erp/core/RegisterHostTables.h"
#include "erp/core/RegisterHostTemplates.h"
#include "erp/items/CDItemsInventory.h"
#include "erp/items/CDItemsPricesPolicies.h"
#include "erp/items/CPriceListsWizardView.h"
#include "erp/items/DCommodityCtg.h"
#include "erp/items/DItems.h"
#include "erp/items/DItemsSuppliers.h"
#include "erp/items/DProducers.h"
#include "erp/items/DUnitsOfMeasure.h"
#include "erp/items/DUnitsOfMeasureView.h"
#include "erp/items/HKLCommodityCtg.h"
#include "erp/items/HKLItems.h"
#include "erp/items/HKLItemsByGoodType.h"
#include "erp/items/HKLItemsForRadarSales.h"
#include "erp/items/HKLProducers.h"
#include "erp/items/HKLUnitsOfMeasure.h"
#include "erp/items/PriceListsWizard.h"
#include "erp/items/TCommodityCtg.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemCustomers.h"
#include "erp/items/TItemSuppliers.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TItemsFiscalData.h"
#include "erp/items/TItemsGoodsData.h"
#include "erp/items/TItemsPriceLists.h"
#include "erp/items/TItemsPurchaseBarCode.h"
#include "erp/items/TProducers.h"
#include "erp/items/TTaxCodes.h"
#include "erp/items/TUnitsOfMeasure.h"
#include "tbgenlib/CBatchFrame.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CClientDocArray.h"
#include "tbges/TbLibrary.h"

TB_LIBRARY_ENTRY()

namespace erp::items {

// The host drives this class through its overrides, one per kind of thing the library offers:
// tables, document templates, lookups and client documents. It has no fields, so nothing carries
// over from one call to the next.
class AddOnInterface : public AddOnInterfaceObj {
public:
    bool AOI_RegisterTables(SqlConnection* connection, const char* text,
                            CTBNamespace* library) override {
        // The template arguments are the full list of record classes registered here, so a new
        // table of this library has to be added to them. The helper's result goes back to the host
        // unchanged.
        return RegisterHostTables<TItem, TItemsComparableUoM, TItemsGoodsData, TItemsPriceLists,
                                  TItemsPurchaseBarCode, TItemsFiscalData, TItemCustomers,
                                  TItemSuppliers, TUnitsOfMeasure, TTaxCodes, TCommodityCtg,
                                  TProducers>(connection, text, library, kinds::ItemsReferences(),
                                              kinds::ItemsRanges());
    }
    void AOI_RegisterTemplates(unsigned, CTBNamespace*) override {
        // RUNTIME_CLASS passes a description of a class, not an object, so no document or view is
        // built during registration. Each call ties one document class to its view and its
        // namespace.
        RegisterHostTemplates(this, RUNTIME_CLASS(DItems), RUNTIME_CLASS(DItemsView),
                              kItemsNamespace, "Items");
        RegisterHostTemplates(this, RUNTIME_CLASS(DItemsSuppliers),
                              RUNTIME_CLASS(DItemsSuppliersView), kItemsSuppliersNamespace,
                              "Items");
        RegisterHostTemplates(this, RUNTIME_CLASS(DUnitsOfMeasure),
                              RUNTIME_CLASS(DUnitsOfMeasureView), kUnitsOfMeasureNamespace,
                              "Items");
        RegisterHostTemplates(this, RUNTIME_CLASS(DCommodityCtg), RUNTIME_CLASS(DCommodityCtgView),
                              kCommodityCtgNamespace, "Items");
        RegisterHostTemplates(this, RUNTIME_CLASS(DProducers), RUNTIME_CLASS(DProducersView),
                              kProducersNamespace, "Items");
        // The wizard is registered directly because it names its own frame, CBatchFrame. Both
        // passes use the same classes and namespace and differ only in the template name, so a
        // change made here reaches both.
        for (const char* name : {"Default", "BackGround"}) {
            const CDocTemplate* wizard = AfxGetBaseApp()->RegisterTemplate(
                0, RUNTIME_CLASS(PriceListsWizard), RUNTIME_CLASS(CBatchFrame),
                RUNTIME_CLASS(CPriceListsWizardView), CTBNamespace(kPriceListsWizardNamespace),
                this, "Items", 0, name);
            // Checked on both passes, so a null template under either name trips the assertion.
            TB_ASSERT(wizard, "PriceListsWizard");
        }
    }
    void AOI_RegisterHotLinks(CTBNamespace& library) override {
        // Each string is the name its lookup class is declared under. Changing the string changes
        // that name even when the class stays the same. Three of the entries are separate lookups
        // over items, told apart by name alone.
        DeclareHotLinks(*this, library,
                        {
                            {"Items", RUNTIME_CLASS(HKLItems)},
                            {"ItemsByGoodType", RUNTIME_CLASS(HKLItemsByGoodType)},
                            {"ItemsForRadarSales", RUNTIME_CLASS(HKLItemsForRadarSales)},
                            {"UnitsOfMeasure", RUNTIME_CLASS(HKLUnitsOfMeasure)},
                            {"CommodityCtg", RUNTIME_CLASS(HKLCommodityCtg)},
                            {"Producers", RUNTIME_CLASS(HKLProducers)},
                        });
    }
    // The item's price lists and inventory data come with every item document.
    void AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                              const CTBNamespace& library) override {
        // The null tests come first because the last test dereferences the document. A document
        // that does not take client documents for "DItems" leaves the array untouched.
        if (!document || !clientDocs || !document->HasClientDocToAttach("DItems", 0)) return;
        // Each client document is given its name by Init before it enters the array, so the array
        // does not receive an unnamed one. Prices are added ahead of inventory. Nothing here
        // deletes the objects; the array is left holding the pointers.
        auto* prices = new CDItemsPricesPolicies;
        prices->Init("CDItemsPricesPolicies", library);
        clientDocs->Add(prices, true);
        auto* inventory = new CDItemsInventory;
        inventory->Init("CDItemsInventory", library);
        clientDocs->Add(inventory, true);
    }
    // The release of the host schema; fixes to its keys raise the revision of the sql/ files.
    int AOI_DatabaseRelease() override { return 1; }
};

}  // namespace erp::items

// Placed outside the namespace, so the class is given by its full name.
TB_ADDON_INTERFACE(erp::items::AddOnInterface)
