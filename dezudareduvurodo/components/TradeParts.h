#pragma once
// The commercial plan's shared functions: the discount strings a supplier's plan gives on a
// date, what a string takes off an amount, and an item's net costs of a fiscal year. Each is
// also called by name (FunctionsByName.h).
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

namespace tradeparts {

// The string of the plan lines of one kind valid on the date, in line order, from the plan of
// the fiscal year the date falls in: invoice, administrative and commercial discounts of an
// item, and the commercial discounts of a supplier on everything it supplies.
TB_EXPORT DataStr ItemSuppDiscounts(DataDate date, DataStr supplier, DataStr item);
TB_EXPORT DataStr ItemSuppAdminDiscounts(DataDate date, DataStr supplier, DataStr item);
TB_EXPORT DataStr ItemCommercialDiscounts(DataDate date, DataStr supplier, DataStr item);
TB_EXPORT DataStr SuppCommercialDiscounts(DataDate date, DataStr supplier);

// What the string takes off the amount; percentages in cascade apply to what the earlier
// tokens left, otherwise to the amount. Nothing is rounded or bounded.
TB_EXPORT DataMon CalculateDiscountAmount(DataStr discounts, DataMon amount, DataBool cascade);

// The item's unit cost from the bills of lading of the fiscal year of the date, up to the
// date: net of the invoice and administrative discounts, or net-net, also of the commercial
// discount. The last cost is the latest bill's; the average weighs the opening stock in.
TB_EXPORT DataMon CalculateLastCost(DataStr item, DataDate date, DataBool netNet);
TB_EXPORT DataMon CalculateAverageCost(DataStr item, DataDate date, DataBool netNet);

}  // namespace tradeparts
