/*
 * Makes the discount and cost functions callable by name. Each exported C function passes its
 * arguments to TbCallByName under its own name; the wrapper registered for that name takes them by
 * position, calls the typed function and stores the result. A function's name, parameter order and
 * types are therefore repeated in its description, wrapper and exported form, and must be changed
 * in all of them together.
 */
#include "dezudareduvurodo/components/FunctionsByName.h"

#include <cmath>
#include <string>

#include "dezudareduvurodo/components/DiscountString.h"
#include "dezudareduvurodo/components/TradeParts.h"
#include "tbges/CApplicationErrorException.h"
#include "tbwoormviewer/FunctionExport.h"

namespace tradeparts {
namespace {

// Positions 0, 1 and 2 are date, supplier and item, the order in which ItemBuilder declares them.
// Supplier and item are both DataStr, so swapping them would still compile.
void RunItemSuppDiscounts(CFunctionCall& call) {
    call.Result<DataStr>() =
        ItemSuppDiscounts(call.Param<DataDate>(0), call.Param<DataStr>(1), call.Param<DataStr>(2));
}
void RunItemSuppAdminDiscounts(CFunctionCall& call) {
    call.Result<DataStr>() = ItemSuppAdminDiscounts(call.Param<DataDate>(0), call.Param<DataStr>(1),
                                                    call.Param<DataStr>(2));
}
void RunItemCommercialDiscounts(CFunctionCall& call) {
    call.Result<DataStr>() = ItemCommercialDiscounts(
        call.Param<DataDate>(0), call.Param<DataStr>(1), call.Param<DataStr>(2));
}
// Takes no item, which is why its description is written out below instead of coming from
// ItemBuilder.
void RunSuppCommercialDiscounts(CFunctionCall& call) {
    call.Result<DataStr>() =
        SuppCommercialDiscounts(call.Param<DataDate>(0), call.Param<DataStr>(1));
}
// A value that is no finite number answers nothing a caller could use: refused.
void RunCalculateDiscountAmount(CFunctionCall& call) {
    const DataStr& discounts = call.Param<DataStr>(0);
    // Only values out of range or not finite are refused: "%10.000+%nan" fails naming "%nan",
    // while "%abc" passes and counts as 0.
    if (const std::string token = DiscountString::FindNonFinite(discounts.GetString());
        !token.empty())
        throw CApplicationErrorException("discounts: \"" + token + "\" non è un numero");
    // The string check does not cover the amount. A NaN or infinite amount would make the result
    // NaN, since the discount is the amount minus the net left.
    if (!std::isfinite(call.Param<DataMon>(1).GetValue()))
        throw CApplicationErrorException("amount: l'importo non è un numero");
    call.Result<DataMon>() =
        CalculateDiscountAmount(discounts, call.Param<DataMon>(1), call.Param<DataBool>(2));
}
// Here the item comes first and the date second, unlike the discount wrappers.
void RunCalculateLastCost(CFunctionCall& call) {
    call.Result<DataMon>() =
        CalculateLastCost(call.Param<DataStr>(0), call.Param<DataDate>(1), call.Param<DataBool>(2));
}
// Builds its own ItemCost, as the last cost does, so asking for both costs reads the fiscal data
// and walks the bills twice.
void RunCalculateAverageCost(CFunctionCall& call) {
    call.Result<DataMon>() = CalculateAverageCost(call.Param<DataStr>(0), call.Param<DataDate>(1),
                                                  call.Param<DataBool>(2));
}

// The DataStr passed with the name stands for the result's type and must match the Result type the
// wrappers write. The order of the AddParam calls fixes the positions they read.
CFunctionDescription ItemBuilder(const char* name) {
    return CFunctionDescription(name, DataStr())
        .AddParam("date", DataDate())
        .AddParam("supplier", DataStr())
        .AddParam("item", DataStr());
}
// Shared by both cost functions, so a parameter added here changes both and needs both wrappers
// and both exported functions to follow.
CFunctionDescription CostFunction(const char* name) {
    return CFunctionDescription(name, DataMon())
        .AddParam("item", DataStr())
        .AddParam("date", DataDate())
        .AddParam("netNet", DataBool());
}

// Nothing refers to these constants again: constructing them is what ties each name to its
// wrapper. Without one, the exported function of that name would have no body to run.
const CFunctionRegistrar kItemSuppDiscounts(ItemBuilder("__CommercialPlan_ItemSuppDiscounts"),
                                            &RunItemSuppDiscounts);
const CFunctionRegistrar kItemSuppAdminDiscounts(
    ItemBuilder("__CommercialPlan_ItemSuppAdminDiscounts"), &RunItemSuppAdminDiscounts);
const CFunctionRegistrar kItemCommercialDiscounts(
    ItemBuilder("__CommercialPlan_ItemCommercialDiscounts"), &RunItemCommercialDiscounts);
const CFunctionRegistrar kSuppCommercialDiscounts(
    CFunctionDescription("__CommercialPlan_SuppCommercialDiscounts", DataStr())
        .AddParam("date", DataDate())
        .AddParam("supplier", DataStr()),
    &RunSuppCommercialDiscounts);
// Position 0 is the discount string, 1 the amount and 2 the cascade flag, as
// RunCalculateDiscountAmount reads them.
const CFunctionRegistrar kCalculateDiscountAmount(
    CFunctionDescription("__CommercialPlan_CalculateDiscountAmount", DataMon())
        .AddParam("discounts", DataStr())
        .AddParam("amount", DataMon())
        .AddParam("cascade", DataBool()),
    &RunCalculateDiscountAmount);
const CFunctionRegistrar kCalculateLastCost(CostFunction("__CommercialPlan_CalculateLastCost"),
                                            &RunCalculateLastCost);
const CFunctionRegistrar kCalculateAverageCost(
    CostFunction("__CommercialPlan_CalculateAverageCost"), &RunCalculateAverageCost);

}  // namespace
}  // namespace tradeparts

extern "C" {

// The name is plain text that the compiler cannot compare with the registered one, so a
// misspelling shows only when the function is called. Being noexcept, the function would end the
// process if an exception got out of it, so failures have to come back as a result.
TB_EXPORT TbString __CommercialPlan_ItemSuppDiscounts(TbWindow window, TbString date,
                                                      TbString supplier, TbString item) noexcept {
    return TbCallByName<TbString>("__CommercialPlan_ItemSuppDiscounts", window, date, supplier,
                                  item);
}

TB_EXPORT TbString __CommercialPlan_ItemSuppAdminDiscounts(TbWindow window, TbString date,
                                                           TbString supplier,
                                                           TbString item) noexcept {
    return TbCallByName<TbString>("__CommercialPlan_ItemSuppAdminDiscounts", window, date, supplier,
                                  item);
}

TB_EXPORT TbString __CommercialPlan_ItemCommercialDiscounts(TbWindow window, TbString date,
                                                            TbString supplier,
                                                            TbString item) noexcept {
    return TbCallByName<TbString>("__CommercialPlan_ItemCommercialDiscounts", window, date,
                                  supplier, item);
}

// Passes two arguments after the window, matching the two parameters registered for this name.
TB_EXPORT TbString __CommercialPlan_SuppCommercialDiscounts(TbWindow window, TbString date,
                                                            TbString supplier) noexcept {
    return TbCallByName<TbString>("__CommercialPlan_SuppCommercialDiscounts", window, date,
                                  supplier);
}

// The amount and flag cross as plain double and bool, while the wrapper reads them as DataMon and
// DataBool. A refused string or amount also answers 0, so a caller must look at the error text to
// tell it from a discount of nothing.
TB_EXPORT double __CommercialPlan_CalculateDiscountAmount(TbWindow window, TbString discounts,
                                                          double amount, bool cascade) noexcept {
    return TbCallByName<double>("__CommercialPlan_CalculateDiscountAmount", window, discounts,
                                amount, cascade);
}

TB_EXPORT double __CommercialPlan_CalculateLastCost(TbWindow window, TbString item, TbString date,
                                                    bool netNet) noexcept {
    return TbCallByName<double>("__CommercialPlan_CalculateLastCost", window, item, date, netNet);
}

// A 0 is not necessarily a failure: the average is also 0 when the opening and billed quantities
// add up to nothing.
TB_EXPORT double __CommercialPlan_CalculateAverageCost(TbWindow window, TbString item,
                                                       TbString date, bool netNet) noexcept {
    return TbCallByName<double>("__CommercialPlan_CalculateAverageCost", window, item, date,
                                netNet);
}

}  // extern "C"
