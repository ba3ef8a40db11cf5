#pragma once
#include <vector>

#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataStr.h"

namespace tradebatches {

// What the plan wizard keeps of one plan line it read: whose item it is, its description and
// its validity dates.
struct DiscountsArrayElem {
    DataStr Item;
    DataStr Description;
    DataDate Startingdate;
    DataDate Endingdate;
};

using DiscountsArray = std::vector<DiscountsArrayElem>;

}  // namespace tradebatches
