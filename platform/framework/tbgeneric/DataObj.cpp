/*
 * Copies and compares data objects of differing types by passing both values through DbValue.
 */
#include "tbgeneric/DataObj.h"

IMPLEMENT_DYNAMIC(DataObj, CObject)

void DataObj::Assign(const DataObj& other) {
    SetDbValue(other.GetDbValue());
    SetModified();
}

bool DataObj::IsEqual(const DataObj& other) const { return Compare(other) == 0; }

int DataObj::Compare(const DataObj& other) const {
    const DbValue a = GetDbValue();
    const DbValue b = other.GetDbValue();
    // DbValue orders by the kind held before the value, so an integer 5 comes below a double 3.0.
    if (a == b) return 0;
    return a < b ? -1 : 1;
}

void DataObj::SetUpperCase(bool upper) {
    m_bUpperCase = upper;
    if (upper) OnUpperCase();
}
