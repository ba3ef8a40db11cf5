#pragma once
// Builds the discount string of one kind of plan lines valid on a date.
#include <memory>
#include <string>

#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

class SqlTable;
struct CRuntimeClass;

namespace tradetables {
class TDiscountLines;
}

namespace tradeparts {

// The lines of one plan table valid on a date, prepared once and run again for each item, as a
// document does for each of its lines.
class TB_EXPORT PlanLinesQuery {
public:
    // `linesClass` is an item's plan table (TItemSuppDiscounts, ...) or TSuppCommDiscounts.
    explicit PlanLinesQuery(const CRuntimeClass* linesClass);
    ~PlanLinesQuery();
    PlanLinesQuery(const PlanLinesQuery&) = delete;
    PlanLinesQuery& operator=(const PlanLinesQuery&) = delete;

    // The string of the lines of the supplier (and item, for an item's table) valid on the
    // date, in line order, from the plan of the fiscal year the date falls in.
    std::string Load(const DataDate& date, const DataStr& supplier, const DataStr& item = {});

private:
    std::unique_ptr<tradetables::TDiscountLines> m_pLines;
    std::unique_ptr<SqlTable> m_pTable;
    bool m_bByItem = false;
};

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
