#pragma once
// The columns of the grids that show a plan's lines, the same on every plan tab: the ids and
// the source of their titles are the tab's own.
#include <string>

#include "tbgeneric/Export.h"
#include "tbgenlib/WinDefs.h"

class CBodyEdit;

namespace tradeparts {

struct PlanColumnIds {
    UINT description;
    UINT discountType;
    UINT discountValue;
    UINT startingDate;
    UINT endingDate;
    UINT isDisabled;
};

// Description, type, value, validity and disabled flag of the grid's lines.
// The type (a combo) and the value (in the double format) of the discount rows of the grid's
// block.
TB_EXPORT void AddDiscountColumns(CBodyEdit& grid, UINT discountType, UINT discountValue,
                                  const std::string& titles);
TB_EXPORT void AddPlanLineColumns(CBodyEdit& grid, const PlanColumnIds& ids,
                                  const std::string& titles);
// Description, type and value: what a previous year's lines show.
TB_EXPORT void AddPreviousLineColumns(CBodyEdit& grid, UINT description, UINT discountType,
                                      UINT discountValue, const std::string& titles);

}  // namespace tradeparts
