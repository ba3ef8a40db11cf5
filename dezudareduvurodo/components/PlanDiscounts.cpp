/*
 * Reads the discount string of one plan table for a single date and supplier. The four free
 * functions differ only in the table they name; each goes through a static method, which builds a
 * PlanLinesQuery for that one call and keeps nothing afterwards.
 */
#include "dezudareduvurodo/components/PlanDiscounts.h"

#include "dezudareduvurodo/components/PlanLinesQuery.h"
#include "dezudareduvurodo/components/TradeParts.h"
#include "dezudareduvurodo/dbl/TItemSuppAdminDiscounts.h"
#include "dezudareduvurodo/dbl/TItemSuppCommDiscounts.h"
#include "dezudareduvurodo/dbl/TItemSuppDiscounts.h"
#include "dezudareduvurodo/dbl/TSuppCommDiscounts.h"

namespace tradeparts {

std::string PlanDiscounts::OfItem(const CRuntimeClass* linesClass, const DataDate& date,
                                  const DataStr& supplier, const DataStr& item) {
    // The temporary query opens its table in the constructor and closes it when the statement
    // ends, so each call pays for both. A class that does not create a TDiscountLines gives an
    // empty string.
    return PlanLinesQuery(linesClass).Load(date, supplier, item);
}

std::string PlanDiscounts::OfSupplier(const DataDate& date, const DataStr& supplier) {
    // The item stays at its empty default, since Load binds an item only for tables whose record
    // has one.
    return PlanLinesQuery(RUNTIME_CLASS(tradetables::TSuppCommDiscounts)).Load(date, supplier);
}

DataStr ItemSuppDiscounts(DataDate date, DataStr supplier, DataStr item) {
    return PlanDiscounts::OfItem(RUNTIME_CLASS(tradetables::TItemSuppDiscounts), date, supplier,
                                 item);
}

DataStr ItemSuppAdminDiscounts(DataDate date, DataStr supplier, DataStr item) {
    return PlanDiscounts::OfItem(RUNTIME_CLASS(tradetables::TItemSuppAdminDiscounts), date,
                                 supplier, item);
}

DataStr ItemCommercialDiscounts(DataDate date, DataStr supplier, DataStr item) {
    return PlanDiscounts::OfItem(RUNTIME_CLASS(tradetables::TItemSuppCommDiscounts), date, supplier,
                                 item);
}

DataStr SuppCommercialDiscounts(DataDate date, DataStr supplier) {
    return PlanDiscounts::OfSupplier(date, supplier);
}

}  // namespace tradeparts
