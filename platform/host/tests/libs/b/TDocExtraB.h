#pragma once
// The library's extra columns on the host record THostDoc.
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlAddOnFieldsColumn.h"

namespace hosttest_b {

class TDocExtraB : public SqlAddOnFieldsColumn {
    DECLARE_DYNCREATE(TDocExtraB)
public:
    int BindAddOnFields(int startIndex) override;

    DataStr B_Extra;
};

}  // namespace hosttest_b
