#pragma once
// How the net-cost hooks place a pair of controls on a host form: a label, and below it the
// money value, read-only or not as its data object says.
#include <string>

#include "tbgenlib/WinDefs.h"

class CParsedForm;
class DataMon;
class DataStr;
class SqlRecord;

namespace tradeitemshooks {

struct NetCostPair {
    const char* staticName;
    UINT staticId;
    DataStr* label;
    const char* valueName;
    UINT valueId;
    DataMon* value;
    // Left and top of the label; the value sits 18 below it.
    int left;
    int top;
};

void AddNetCostPair(CParsedForm& form, SqlRecord* record, const NetCostPair& pair);

}  // namespace tradeitemshooks
