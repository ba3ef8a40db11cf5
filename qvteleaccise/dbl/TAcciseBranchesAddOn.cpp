#include "qvteleaccise/dbl/TAcciseBranchesAddOn.h"

namespace excisetables {

IMPLEMENT_DYNCREATE(TAcciseBranchesAddOn, SqlAddOnFieldsColumn)

int TAcciseBranchesAddOn::BindAddOnFields(int index) {
    BindDataObj(index++, "QV_AccisaCode", QV_AccisaCode);
    return index;
}

}  // namespace excisetables
