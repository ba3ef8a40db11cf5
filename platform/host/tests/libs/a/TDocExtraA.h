#pragma once
// The library's extra columns on the host record THostDoc.
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlAddOnFieldsColumn.h"

namespace hosttest_a {

class TDocExtraA : public SqlAddOnFieldsColumn {
    DECLARE_DYNCREATE(TDocExtraA)
public:
    int BindAddOnFields(int startIndex) override;

    DataStr A_Extra;
};

}  // namespace hosttest_a
