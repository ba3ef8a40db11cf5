#pragma once
// What one document line brings to one container row of the empties grid: the quantity on its
// side, the references, and the values of the container (or of the bill's line) it came by.
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"

namespace hubparts {

struct GridInclude {
    DataStr empty;
    DataStr description;
    double quantity = 0.0;
    bool returned = false;
    DataLng refDocId;
    DataInt refLine;
    DataMon depositValue;
    DataMon marketListValue;
    DataBool isOneWay;
    DataBool isDeposit;
};

}  // namespace hubparts
