#pragma once
// The stamp duty a save adds to a document's stamp charges when its deposit total passes the
// limits, the same on sales and purchase documents. What the save added is stored with the
// empties grid's header, so the next save takes back exactly that: the charge, the limits, the
// party's exemption or the calculation itself may have changed since. Stamp duty typed on the
// document stays.
#include "tbgeneric/DataMon.h"
#include "tbgeneric/Export.h"

namespace hubparts {

class TB_EXPORT DepositStampCharge {
public:
    // `charges`: the document's stamp charges; `added`: what its last save added to them.
    DepositStampCharge(DataMon& charges, DataMon& added) : m_Charges(charges), m_Added(added) {}

    // Takes back what the last save added; whether the charges changed.
    bool TakeBack();
    void Add(double charge);

private:
    DataMon& m_Charges;
    DataMon& m_Added;
};

}  // namespace hubparts
