#pragma once
// What the empties balances of one document read, and where the sales and the purchase side
// read them differently.
#include <functional>

#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"

class SqlSession;

namespace hubparts {

struct EmptiesBalanceSource {
    DataLng documentId;
    DataEnum docType;
    // The document's grid rows; the rows of one container with their last values.
    SqlSession* gridSession = nullptr;
    SqlSession* historySession = nullptr;
    // Row n is the grid's line n as stored instead of the rows summed by container and values.
    bool rowPerLine = false;

    // The partner's holding rows: its specificator in the empties storage, in the period.
    DataStr storage;
    DataInt fiscalYear;
    DataInt fiscalPeriod;
    DataStr specificator;
    DataEnum specificatorType;
    // Where the partner's code of any specificator type counts: the balance of a grid row
    // with its description, and the walk of its containers.
    bool anyTypeWithDescription = false;
    bool anyTypeInContainerWalk = false;

    // Whether the item is one of the partner's containers; its description either way (the
    // reader's empty default when it is not).
    std::function<bool(const DataStr& item, DataStr& description)> findContainer;
    // The deposit and market-list values of a container before the document's rows say theirs.
    std::function<void(const DataStr& item, DataMon& depositValue, DataMon& marketListValue)>
        containerValues;
};

}  // namespace hubparts
