#pragma once
// The host's currency services, for the one currency the stand-in keeps: the company's.
// Exchange rates, taxes and the rounding of other currencies are not kept.

namespace erp {

class CCurrencyManager {
public:
    // Half away from zero to the currency's decimals (as CCurrencyDoc::RoundOff).
    static double RoundOff(double amount);
    static double RoundBaseCurrency(double amount) { return RoundOff(amount); }
};

}  // namespace erp
