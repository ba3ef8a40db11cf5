#include "qvteleaccise/dbl/HKLCausaliMovimentazione.h"

namespace excisetables {

IMPLEMENT_DYNCREATE(HKLCausaliMovimentazione, HKLCodeTable)

DataObj* HKLCausaliMovimentazione::GetCodeColumn() const {
    TCausaliMovimentazione* rec = GetRecord();
    return rec ? &rec->Reason : nullptr;
}

DataObj* HKLCausaliMovimentazione::GetDescriptionColumn() const {
    TCausaliMovimentazione* rec = GetRecord();
    return rec ? &rec->Description : nullptr;
}

}  // namespace excisetables
