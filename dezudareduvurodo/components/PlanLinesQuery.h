#pragma once
// The lines of one plan table valid on a date, prepared once and run again for each item.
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

}  // namespace tradeparts
