#include "qvteleaccise/dbl/HKLPeriodi.h"

namespace excisetables {

IMPLEMENT_DYNCREATE(HKLPeriodi, HKLCodeTable)

DataObj* HKLPeriodi::GetCodeColumn() const {
    TPeriodi* rec = GetRecord();
    return rec ? &rec->Period : nullptr;
}

DataObj* HKLPeriodi::GetDescriptionColumn() const {
    TPeriodi* rec = GetRecord();
    return rec ? &rec->Description : nullptr;
}

}  // namespace excisetables
