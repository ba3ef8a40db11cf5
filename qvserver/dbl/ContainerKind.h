#pragma once
// The kind of container a lookup of containers lists, sale and purchase containers alike: the
// flag of the container record (TVuoti, cratestables::TAnagraficaVuotiAcq) that the kind filters
// on, and the value it asks of that flag.
#include "tbgeneric/DataBool.h"

namespace hubtables {

// Any other value lists containers of every kind, like VUOTI_ALL.
enum ContainerKind : int {
    VUOTI_NO_BOM = 0,      // IsBOM false
    VUOTI_BOM = 1,         // IsBOM true
    VUOTI_PALLET = 2,      // IsPallet true
    VUOTI_DEPOSIT = 3,     // IsDeposit true
    VUOTI_RETURNABLE = 4,  // IsOneWay false
    VUOTI_ALL = 5,
};

// The flag `kind` filters on, null when it filters on none.
template <class ContainerRecord>
DataBool* ContainerKindColumn(ContainerRecord& record, int kind) {
    switch (kind) {
        case VUOTI_NO_BOM:
        case VUOTI_BOM:
            return &record.IsBOM;
        case VUOTI_PALLET:
            return &record.IsPallet;
        case VUOTI_DEPOSIT:
            return &record.IsDeposit;
        case VUOTI_RETURNABLE:
            return &record.IsOneWay;
        default:
            return nullptr;
    }
}

// Kinds 1 to 3 ask for their flag set, kinds 0 and 4 for it cleared.
inline bool ContainerKindValue(int kind) {
    return kind == VUOTI_BOM || kind == VUOTI_PALLET || kind == VUOTI_DEPOSIT;
}

// A container entered from the lookup is a container of the lookup's kind.
template <class ContainerRecord>
void PrepareContainerOfKind(ContainerRecord& record, int kind) {
    record.IsEmpty = true;
    if (DataBool* flag = ContainerKindColumn(record, kind)) *flag = ContainerKindValue(kind);
}

}  // namespace hubtables
