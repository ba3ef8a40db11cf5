#pragma once
// The header of a document whose lines a loading form copies into another: the documents that
// are filled keep it while their client documents recalculate after the load.
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataStr.h"

namespace erp {

struct LoadedDocument {
    DataLng id;
    DataEnum type;
    DataStr number;
    DataDate date;
    bool IsSet() const { return !id.IsEmpty(); }
};

}  // namespace erp
