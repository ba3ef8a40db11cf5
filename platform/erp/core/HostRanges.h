#pragma once
// What the fields of the host's own tables may hold (tboledb/FieldRange.h), declared by each
// host area with its tables.
#include <vector>

#include "tboledb/FieldRange.h"

namespace erp::kinds {

std::vector<FieldRange> CoreRanges();
std::vector<FieldRange> ItemsRanges();
std::vector<FieldRange> InventoryRanges();
std::vector<FieldRange> AccountingRanges();
std::vector<FieldRange> SalesRanges();
std::vector<FieldRange> PurchasesRanges();

}  // namespace erp::kinds
