#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataDbl.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace tradetables {

// Stored value of a discount line's type (enumeration 7016): an amount taken off unchanged,
// or a percentage, which a new line is.
inline constexpr DWORD DiscountTypeAmount = DataEnum::MakeValue(7016, 0);
inline constexpr DWORD DiscountTypePercentage = DataEnum::MakeValue(7016, 1);

// What every discount line of a supplier's plan holds: one line of one kind, for a fiscal
// year, valid from a date to an optional end. Lines apply in the order of their numbers.
class TB_EXPORT TDiscountLines : public SqlRecord {
    DECLARE_DYNAMIC(TDiscountLines)
public:
    DataStr Supplier;
    DataInt FiscalYear;
    DataInt Line;
    DataStr Description;
    DataEnum DiscountType{DiscountTypePercentage};
    DataDbl DiscountValue;
    DataDate Startingdate;
    // Empty: the line has no end.
    DataDate Endingdate;
    DataBool IsDisabled;

protected:
    explicit TDiscountLines(const char* table);
    // Binds the columns above from `index`, in their order.
    void BindDiscountColumns(int& index);
};

}  // namespace tradetables
