#include "qvserver/components/DepositStampCharge.h"

#include <cmath>

namespace hubparts {

bool DepositStampCharge::TakeBack() {
    const double added = m_Added;
    if (std::fabs(added) < DataMon::Epsilon) return false;
    m_Added = 0.0;
    // Charges lowered by hand below what was added: the user's figure stands.
    if (m_Charges < added - DataMon::Epsilon) return false;
    m_Charges = m_Charges - added;
    return true;
}

void DepositStampCharge::Add(double charge) {
    m_Charges = m_Charges + charge;
    m_Added = charge;
}

}  // namespace hubparts
