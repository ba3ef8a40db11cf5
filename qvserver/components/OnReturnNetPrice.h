#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

namespace hubparts {

// What the host would charge the customer for one unit of the item on the date: a windowless
// delivery note prices a line as for a real one and is closed unsaved. Out: the line's unit
// value, discount formula, net price and amount. False, outputs untouched, when no new
// delivery note could be started.
TB_EXPORT DataBool OnReturnNetPrice(DataDate& date, DataStr& customer, DataStr& item,
                                    DataMon& unitValue, DataStr& discountFormula, DataMon& netPrice,
                                    DataMon& amount);

}  // namespace hubparts
