// PactTables: the customer agreements' tables (advertising material, categories, budgets),
// their readers and the lookups "AdvItems" and "AdvCategory".
#include "erp/core/HostEnums.h"
#include "erp/core/RecordKinds.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/TableLibraryInterface.h"
#include "tbges/TbLibrary.h"
#include "vuvaradezovovuzoviv/dbl/HKLAdvCategory.h"
#include "vuvaradezovovuzoviv/dbl/HKLAdvertisingItems.h"
#include "vuvaradezovovuzoviv/dbl/PactEnums.h"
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

// What the tables name: a use keeps the record it names; the rows that follow a record are
// its own data, or links its document clears, and go with it.
ReferencesDecl References() {
    constexpr RecordReference::Role kFollows = RecordReference::FOLLOWS;
    constexpr const char* kAdvertisingItem = "advertising item";
    return {
        {
            {"advertising category",
             "QV_AdvCategory",
             {"CatType", "Category"},
             "",
             0LL,
             "Category"},
            // An item is advertising material while its flag is ticked: switching it off takes
            // the advertising item away as a deletion would.
            {kAdvertisingItem, "QV_AdvItems", {"Item"}, "IsAdvertising", 1LL},
        },
        {
            {"advertising category", "QV_AdvItems", {"CatType", "Category"}, "advertising items"},
            {erp::kinds::kItem, "QV_AdvItems", {"Item"}, "advertising data", "", 0LL, "", kFollows},
            {"advertising category",
             "QV_AdvCategoryDetail",
             {"CatType", "Category"},
             "bands",
             "",
             0LL,
             "",
             kFollows},
            {erp::kinds::kCustomer, "QV_AdvMaterial", {"Customer"}, "advertising movements"},
            {erp::kinds::kCustomer,
             "QV_AdvMaterialDetail",
             {"Customer"},
             "advertising movement lines"},
            {erp::kinds::kItem, "QV_AdvMaterialDetail", {"Item"}, "advertising movement lines"},
            {kAdvertisingItem, "QV_AdvMaterialDetail", {"Item"}, "advertising movement lines"},
            {erp::kinds::kCustomer,
             "QV_CustomerBudget",
             {"Customer"},
             "budgets",
             "",
             0LL,
             "",
             kFollows},
            {erp::kinds::kItem, "QV_CustomerBudget", {"Item"}, "customers' budgets"},
            // A budget's scope names its item, commodity category or producer in Code, by its type.
            {erp::kinds::kItem,
             "QV_CustomerBudget",
             {"Code"},
             "customers' budget scopes",
             "CalculationType",
             static_cast<long long>(kBudgetScopeItem)},
            {erp::kinds::kCommodityCategory,
             "QV_CustomerBudget",
             {"Code"},
             "customers' budget scopes",
             "CalculationType",
             static_cast<long long>(kBudgetScopeCommodityCtg)},
            {erp::kinds::kProducer,
             "QV_CustomerBudget",
             {"Code"},
             "customers' budget scopes",
             "CalculationType",
             static_cast<long long>(kBudgetScopeProducer)},
            {erp::kinds::kCustomer,
             "QV_BudgetControl",
             {"Customer"},
             "budget checks",
             "",
             0LL,
             "",
             kFollows},
            {erp::kinds::kItem, "QV_AgreementsDefault", {"ItemBudget"}, "agreements parameters"},
            {erp::kinds::kAccountingTemplate,
             "QV_AgreementsDefault",
             {"TemplateBudget"},
             "agreements parameters"},
            {erp::kinds::kPaymentTerms,
             "QV_AgreementsDefault",
             {"PymtTermBudget"},
             "agreements parameters"},
            {erp::kinds::kSalesperson,
             "QV_AdvMaterial",
             {"Salesperson"},
             "advertising material movements"},
        },
        // A sales document's advertising material is one movement, whichever road made it.
        {{"QV_AdvMaterial",
          {"Document_Id"},
          "the sales document %s has an advertising movement already"}}};
}

// What the fields may hold, held on every road that writes them.
std::vector<FieldRange> Ranges() {
    return {
        // A budget row's target and what reaching it earns: the year's credit note is their
        // sum, never a charge.
        FieldRange::Of("QV_CustomerBudget", "HigherQuota").NonNegative(),
        FieldRange::Of("QV_CustomerBudget", "Discount1").NonNegative().AtMost(100),
        FieldRange::Of("QV_CustomerBudget", "Discount2").NonNegative().AtMost(100),
        FieldRange::Of("QV_CustomerBudget", "DiscountValue").NonNegative(),
        FieldRange::Of("QV_CustomerBudget", "ExtraPrize").NonNegative(),
        FieldRange::Of("QV_CustomerBudget", "Budget").NonNegative(),
        // The year's sales of the row's scope, less what was taken back.
        FieldRange::Any("QV_CustomerBudget", "TotQuantity", "sales less returns"),
        FieldRange::Any("QV_CustomerBudget", "TotTaxableAmount", "sales less returns"),
        // A category accrues from its first day to its last; its bands count up to a quantity
        // or an amount, in steps, each earning a credit.
        FieldRange::Of("QV_AdvCategory", "ValidityEndingDate").NotBefore("ValidityStartingDate"),
        FieldRange::Any("QV_AdvCategory", "ValidityStartingDate", "its end is held not before it"),
        FieldRange::Of("QV_AdvCategoryDetail", "Line").Count(),
        FieldRange::Of("QV_AdvCategoryDetail", "UpTo").NonNegative(),
        FieldRange::Of("QV_AdvCategoryDetail", "Every").NonNegative(),
        FieldRange::Of("QV_AdvCategoryDetail", "Matured").NonNegative(),
        // A movement copies its sales document, whose returns and credit notes count back; a
        // line's credit accrues when positive and is spent when negative.
        FieldRange::Any("QV_AdvMaterial", "DocDate", "the sales document's date"),
        FieldRange::Any("QV_AdvMaterial", "TotTaxableAmount", "the sales document's total"),
        FieldRange::Any("QV_AdvMaterial", "TotPayableAmount", "the sales document's total"),
        FieldRange::Any("QV_AdvMaterialDetail", "Qty", "the sales line's quantity"),
        FieldRange::Any("QV_AdvMaterialDetail", "TotDocument", "the sales line's amount"),
        FieldRange::Any("QV_AdvMaterialDetail", "Matured",
                        "accrued when positive, spent when negative"),
    };
}

// The advertising movement a sales document's save makes, which a person may open in its own
// window: once saved there it is kept by hand, and no later save of the document rebuilds it
// unasked or takes it away; only the document's deletion does.
std::vector<DerivedRow> Derived() {
    return {DerivedRow::Of("QV_AdvMaterial",
                           "Calicore.VuvaradEzovovuzoviv.Documents.MaterialePubblicitario")
                .Identity({"Document_Id"})
                .Typed({"Notes"})
                .Does(DerivedRow::Act::Kept)
                .HandMade("IsManual")
                .WhenGone(DerivedRow::Gone::Kept)};
}

}  // namespace

class AddOnInterface : public TableLibraryInterface {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    AddOnInterface()
        : TableLibraryInterface(
              {CatalogEntries, HotLinks, nullptr, 7, References, Ranges, Derived}) {}
};

IMPLEMENT_DYNCREATE(AddOnInterface, TableLibraryInterface)

}  // namespace pacttables

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(pacttables::AddOnInterface)
