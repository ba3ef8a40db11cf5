#pragma once
#include "tbges/CAbstractFormDoc.h"

namespace erp {

// A document whose amounts are in the company's currency, kept to its decimals.
class CCurrencyDoc : public CAbstractFormDoc {
    DECLARE_DYNAMIC(CCurrencyDoc)
public:
    static constexpr int CurrencyDecimals = 2;

    // Half away from zero, to the currency's decimals.
    static double RoundOff(double amount);
};

}  // namespace erp
