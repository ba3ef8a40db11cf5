#include "qvteleaccise/dbl/HKLRegistri.h"

namespace excisetables {

IMPLEMENT_DYNCREATE(HKLRegistri, HKLCodeTable)

DataObj* HKLRegistri::GetCodeColumn() const {
    TRegistri* rec = GetRecord();
    return rec ? &rec->RegisterType : nullptr;
}

DataObj* HKLRegistri::GetDescriptionColumn() const {
    TRegistri* rec = GetRecord();
    return rec ? &rec->Description : nullptr;
}

}  // namespace excisetables
