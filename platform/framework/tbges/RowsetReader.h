#pragma once
#include "tbges/TableReader.h"

// A reader whose query may match several rows; it answers with the first one in the
// query's order.
class RowsetReader : public TableReader {
    DECLARE_DYNAMIC(RowsetReader)
public:
    using TableReader::TableReader;
    int GetCursorType() const override { return 1; }
};
