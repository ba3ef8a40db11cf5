// TradeTables: the commercial plan's tables, and its columns on the host's purchase and sales
// lines, item fiscal data, inventory lots and item suppliers.
#include "dezudareduvurodo/dbl/TItemSuppAdminDiscounts.h"
#include "dezudareduvurodo/dbl/TItemSuppCommDiscounts.h"
#include "dezudareduvurodo/dbl/TItemSuppDiscounts.h"
#include "dezudareduvurodo/dbl/TItemSuppliersAddOn.h"
#include "dezudareduvurodo/dbl/TItemsFiscalDataAddOn.h"
#include "dezudareduvurodo/dbl/TLotsAddOn.h"
#include "dezudareduvurodo/dbl/TPianoDefault.h"
#include "dezudareduvurodo/dbl/TPianoPurchaseDocDetailAddOn.h"
#include "dezudareduvurodo/dbl/TPianoPurchaseOrdDetailsAddOn.h"
#include "dezudareduvurodo/dbl/TPianoSaleDocDetailAddOn.h"
#include "dezudareduvurodo/dbl/TPlanDiscountsTypedAddOn.h"
#include "dezudareduvurodo/dbl/TPurchaseAdminDiscounts.h"
#include "dezudareduvurodo/dbl/TPurchaseOrdAdminDiscounts.h"
#include "dezudareduvurodo/dbl/TSaleAdminDiscounts.h"
#include "dezudareduvurodo/dbl/TSuppCommDiscounts.h"
#include "dezudareduvurodo/dbl/TSuppCommPlan.h"
#include "erp/core/HostEnums.h"
#include "erp/core/RecordKinds.h"
#include "erp/inventory/TLots.h"
#include "erp/items/TItemSuppliers.h"
#include "erp/items/TItemsFiscalData.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/purchases/TPurchaseOrdDetails.h"
#include "erp/sales/TSaleDocDetail.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/TableLibraryInterface.h"
#include "tbges/TbLibrary.h"
#include "tboledb/PeriodRow.h"

namespace tradetables {

namespace {

std::vector<CatalogEntryDecl> CatalogEntries() {
    return {
        CatalogTable<TItemSuppAdminDiscounts>(), CatalogTable<TItemSuppCommDiscounts>(),
        CatalogTable<TItemSuppDiscounts>(),      CatalogTable<TSuppCommDiscounts>(),
        CatalogTable<TPianoDefault>(),           CatalogTable<TSuppCommPlan>(),
        CatalogTable<TPurchaseAdminDiscounts>(), CatalogTable<TPurchaseOrdAdminDiscounts>(),
        CatalogTable<TSaleAdminDiscounts>(),
    };
}

std::vector<AddOnFieldsDecl> AddOnFields() {
    return {
        {RUNTIME_CLASS(erp::TPurchaseDocDetail), RUNTIME_CLASS(TPianoPurchaseDocDetailAddOn)},
        {RUNTIME_CLASS(erp::TPurchaseOrdDetails), RUNTIME_CLASS(TPianoPurchaseOrdDetailsAddOn)},
        {RUNTIME_CLASS(erp::TSaleDocDetail), RUNTIME_CLASS(TPianoSaleDocDetailAddOn)},
        // Which strings of those lines a person typed.
        {RUNTIME_CLASS(erp::TPurchaseDocDetail), RUNTIME_CLASS(TPlanDiscountsTypedAddOn)},
        {RUNTIME_CLASS(erp::TPurchaseOrdDetails), RUNTIME_CLASS(TPlanDiscountsTypedAddOn)},
        {RUNTIME_CLASS(erp::TSaleDocDetail), RUNTIME_CLASS(TPlanDiscountsTypedAddOn)},
        {RUNTIME_CLASS(erp::TItemsFiscalData), RUNTIME_CLASS(TItemsFiscalDataAddOn)},
        {RUNTIME_CLASS(erp::TLots), RUNTIME_CLASS(TLotsAddOn)},
        {RUNTIME_CLASS(erp::TItemSuppliers), RUNTIME_CLASS(TItemSuppliersAddOn)},
    };
}

// What the tables name: a use keeps the record it names; the rows that follow a record are
// its own data, or links its document clears, and go with it.
ReferencesDecl References() {
    constexpr RecordReference::Role kFollows = RecordReference::FOLLOWS;
    // Each kind of line counted apart: they are lines, not plans, and one kind's count would
    // hide the others'.
    return {{},
            {
                {erp::kinds::kSupplier,
                 "QV_ItemSuppAdminDiscounts",
                 {"Supplier"},
                 "administrative discount lines of supplier plans"},
                {erp::kinds::kItem,
                 "QV_ItemSuppAdminDiscounts",
                 {"Item"},
                 "administrative discount lines of supplier plans"},
                {erp::kinds::kSupplier,
                 "QV_ItemSuppCommDiscounts",
                 {"Supplier"},
                 "commercial discount lines of supplier plans"},
                {erp::kinds::kItem,
                 "QV_ItemSuppCommDiscounts",
                 {"Item"},
                 "commercial discount lines of supplier plans"},
                {erp::kinds::kSupplier,
                 "QV_ItemSuppDiscounts",
                 {"Supplier"},
                 "invoice discount lines of supplier plans"},
                {erp::kinds::kItem,
                 "QV_ItemSuppDiscounts",
                 {"Item"},
                 "invoice discount lines of supplier plans"},
                // A plan line is of the pair of its item and supplier: it goes with the pair,
                // and one written for a pair deleted meanwhile is refused.
                {erp::kinds::kItemSupplier,
                 "QV_ItemSuppAdminDiscounts",
                 {"Item", "Supplier"},
                 "administrative discount lines of supplier plans",
                 "",
                 0LL,
                 "",
                 RecordReference::BELONGS},
                {erp::kinds::kItemSupplier,
                 "QV_ItemSuppCommDiscounts",
                 {"Item", "Supplier"},
                 "commercial discount lines of supplier plans",
                 "",
                 0LL,
                 "",
                 RecordReference::BELONGS},
                {erp::kinds::kItemSupplier,
                 "QV_ItemSuppDiscounts",
                 {"Item", "Supplier"},
                 "invoice discount lines of supplier plans",
                 "",
                 0LL,
                 "",
                 RecordReference::BELONGS},
                // The supplier's own lines, on its own tab: they go with it.
                {erp::kinds::kSupplier,
                 "QV_SuppCommDiscounts",
                 {"Supplier"},
                 "supplier's commercial discounts",
                 "",
                 0LL,
                 "",
                 kFollows},
                {erp::kinds::kSupplier,
                 "QV_SuppCommPlan",
                 {"Supplier"},
                 "commercial plan settings",
                 "",
                 0LL,
                 "",
                 kFollows},
            }};
}

// What the fields may hold, held on every road that writes them.
std::vector<FieldRange> Ranges() {
    std::vector<FieldRange> ranges;
    // The plan's discounts per unit are told apart as differences of the discounted prices:
    // they follow the line's price, below zero on a deposit line that takes crates back.
    for (const char* lines :
         {"ERP_SaleDocDetail", "ERP_PurchaseDocDetail", "ERP_PurchaseOrdDetails"})
        for (const char* discount :
             {"AdminDiscountAmount", "CommDiscountAmount", "InvoiceDiscountAmount"})
            ranges.push_back(FieldRange::Any(lines, discount,
                                             "a difference of the line's discounted prices, "
                                             "which follow its price's sign"));
    // Net costs are floored at 0 where they are worked out; a lot's cost is its purchase
    // price.
    for (const char* cost : {"LastCostNet", "NextLastCostNet"})
        ranges.push_back(FieldRange::Of("ERP_ItemsFiscalData", cost).NonNegative());
    ranges.push_back(FieldRange::Of("ERP_ItemSuppliers", "LastCostNet").NonNegative());
    for (const char* cost : {"CostNet", "CostNetNet"})
        ranges.push_back(FieldRange::Of("ERP_Lots", cost).NonNegative());
    // A sales line shows its lot's costs as they stand.
    for (const char* cost : {"l_LotCostNet", "l_LotCostNetNet"})
        ranges.push_back(FieldRange::Of("ERP_SaleDocDetail", cost).NonNegative());
    ranges.push_back(FieldRange::Any("ERP_ItemsFiscalData", "AverageCostNet",
                                     "an average over the year's opening stock, which may be "
                                     "below zero"));
    // A plan line takes off an amount or a percentage (its type bounds a percentage at 100, as
    // the plan's own rules hold), and applies from its first day to its last; its plan's year
    // holds both days.
    for (const char* lines : {"QV_ItemSuppDiscounts", "QV_ItemSuppAdminDiscounts",
                              "QV_ItemSuppCommDiscounts", "QV_SuppCommDiscounts"}) {
        ranges.push_back(FieldRange::Of(lines, "DiscountValue").NonNegative());
        ranges.push_back(FieldRange::Of(lines, "Endingdate").NotBefore("Startingdate"));
        ranges.push_back(
            FieldRange::Any(lines, "Startingdate", "held in its plan's year by the plan's rules"));
    }
    return ranges;
}

// The net costs the purchases keep per period: an item's month rows (every storage, "-"), whose
// month carries the year's opening and the costs before it into its own purchases
// (tradeparts::ItemMonthCosts), and a lot's costs, which are its latest bill's.
std::vector<PeriodRow> Periods() {
    return {
        PeriodRow::Of(erp::TItemsFiscalData::GetStaticName(), PeriodRow::Period::Month)
            .Keys({"Item", "Storage"})
            .Periods({"FiscalYear", "FiscalPeriod"})
            .Carries({"OpeningQty", "OpeningValue", "InBookInvValueNet", "LastCostNet",
                      "NextLastCostNet", "AverageCostNet"}),
        // A lot has one period, its life: no column names it.
        PeriodRow::Of(erp::TLots::GetStaticName(), PeriodRow::Period::Year)
            .Keys({"Item", "Lot"})
            .Carries({"CostNet", "CostNetNet"}),
    };
}

}  // namespace

class AddOnInterface : public TableLibraryInterface {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    AddOnInterface()
        : TableLibraryInterface(
              {CatalogEntries, nullptr, AddOnFields, 8, References, Ranges, nullptr, Periods}) {}
};

IMPLEMENT_DYNCREATE(AddOnInterface, TableLibraryInterface)

}  // namespace tradetables

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(tradetables::AddOnInterface)
