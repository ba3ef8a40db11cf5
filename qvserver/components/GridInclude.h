#pragma once
// What one document line brings to one container row of the empties grid: the quantity on its
// side, the references, and the values of the container (or of the bill's line) it came by.
#include <vector>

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

    // The same values to the last bit and letter.
    bool operator==(const GridInclude& other) const {
        return empty.GetString() == other.empty.GetString() &&
               description.GetString() == other.description.GetString() &&
               quantity == other.quantity && returned == other.returned &&
               refDocId.GetDbValue() == other.refDocId.GetDbValue() &&
               refLine.GetDbValue() == other.refLine.GetDbValue() &&
               depositValue.GetDbValue() == other.depositValue.GetDbValue() &&
               marketListValue.GetDbValue() == other.marketListValue.GetDbValue() &&
               isOneWay.GetDbValue() == other.isOneWay.GetDbValue() &&
               isDeposit.GetDbValue() == other.isDeposit.GetDbValue();
    }
};

// `quantity` of a container, on its side, with the values of the container or of the bill's line
// it came by.
template <class Values>
GridInclude& AppendInclude(std::vector<GridInclude>& includes, const Values& values,
                           const DataStr& description, double quantity, bool returned) {
    GridInclude& include = includes.emplace_back();
    include.empty = values.empty;
    include.description = description;
    include.quantity = quantity;
    include.returned = returned;
    include.depositValue = values.depositValue;
    include.marketListValue = values.marketListValue;
    include.isOneWay = values.isOneWay;
    include.isDeposit = values.isDeposit;
    return include;
}

}  // namespace hubparts
