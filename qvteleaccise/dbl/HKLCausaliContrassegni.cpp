#include "qvteleaccise/dbl/HKLCausaliContrassegni.h"

namespace excisetables {

IMPLEMENT_DYNCREATE(HKLCausaliContrassegni, HKLCodeTable)

DataObj* HKLCausaliContrassegni::GetCodeColumn() const {
    TCausaliContrassegni* rec = GetRecord();
    return rec ? &rec->Reason : nullptr;
}

DataObj* HKLCausaliContrassegni::GetDescriptionColumn() const {
    TCausaliContrassegni* rec = GetRecord();
    return rec ? &rec->Description : nullptr;
}

}  // namespace excisetables
