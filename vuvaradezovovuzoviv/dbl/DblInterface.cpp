// PactTables: the customer agreements' tables (advertising material, categories, budgets),
// their readers and the lookups "AdvItems" and "AdvCategory".
#include "tbges/AddOnRegistration.h"
#include "tbges/TableLibraryInterface.h"
#include "tbges/TbLibrary.h"
#include "vuvaradezovovuzoviv/dbl/HKLAdvCategory.h"
#include "vuvaradezovovuzoviv/dbl/HKLAdvertisingItems.h"
#include "vuvaradezovovuzoviv/dbl/TAdvCategoryDetail.h"
#include "vuvaradezovovuzoviv/dbl/TAdvCategoryHead.h"
#include "vuvaradezovovuzoviv/dbl/TAdvDocument.h"
#include "vuvaradezovovuzoviv/dbl/TAdvMaterialDetail.h"
#include "vuvaradezovovuzoviv/dbl/TAdvMaterialHead.h"
#include "vuvaradezovovuzoviv/dbl/TAdvertisingItems.h"
#include "vuvaradezovovuzoviv/dbl/TBudgetControl.h"
#include "vuvaradezovovuzoviv/dbl/TCustomerBudget.h"
#include "vuvaradezovovuzoviv/dbl/TVuvaradEzovovuzovivDefault.h"

namespace pacttables {

namespace {

std::vector<CatalogEntryDecl> CatalogEntries() {
    return {
        CatalogTable<TAdvertisingItems>(),
        CatalogTable<TAdvCategoryHead>(),
        CatalogTable<TAdvCategoryDetail>(),
        CatalogTable<TAdvDocument>(),
        CatalogTable<TAdvMaterialHead>(),
        CatalogTable<TAdvMaterialDetail>(),
        CatalogTable<TCustomerBudget>(),
        CatalogTable<TBudgetControl>(),
        CatalogTable<TVuvaradEzovovuzovivDefault>(),
    };
}

std::vector<HotLinkDecl> HotLinks() {
    return {
        {"AdvItems", RUNTIME_CLASS(HKLAdvertisingItems)},
        {"AdvCategory", RUNTIME_CLASS(HKLAdvCategory)},
    };
}

}  // namespace

class AddOnInterface : public TableLibraryInterface {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    AddOnInterface() : TableLibraryInterface({CatalogEntries, HotLinks, nullptr, 7}) {}
};

IMPLEMENT_DYNCREATE(AddOnInterface, TableLibraryInterface)

}  // namespace pacttables

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(pacttables::AddOnInterface)
