#pragma once
// Discount formulas belong to the core host area now, where item price lists use them too.
#include "erp/core/DiscountFormula.h"
