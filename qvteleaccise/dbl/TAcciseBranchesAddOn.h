#pragma once
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlAddOnFieldsColumn.h"

namespace excisetables {

// The excise code of a host customer or supplier branch (erp::TCustSuppBranches), kept as
// typed.
class TB_EXPORT TAcciseBranchesAddOn : public SqlAddOnFieldsColumn {
    DECLARE_DYNCREATE(TAcciseBranchesAddOn)
public:
    int BindAddOnFields(int index) override;

    DataStr QV_AccisaCode;
};

}  // namespace excisetables
