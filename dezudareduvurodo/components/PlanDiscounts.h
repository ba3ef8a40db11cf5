#pragma once
// The discount string of one kind of plan lines valid on a date, read once.
#include <string>

#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

struct CRuntimeClass;

namespace tradeparts {

class TB_EXPORT PlanDiscounts {
public:
    // The lines of an item's plan table (TItemSuppDiscounts, TItemSuppAdminDiscounts,
    // TItemSuppCommDiscounts) for the supplier and item.
    static std::string OfItem(const CRuntimeClass* linesClass, const DataDate& date,
                              const DataStr& supplier, const DataStr& item);
    // The supplier's own commercial discount lines (TSuppCommDiscounts).
    static std::string OfSupplier(const DataDate& date, const DataStr& supplier);
};

}  // namespace tradeparts
