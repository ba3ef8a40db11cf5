/*
 * Compares a schedule's total with the amount payable and adds a warning when they differ.
 */
#include "qvserver/components/TypedInstalments.h"

#include <cmath>

#include "tbgeneric/CMessages.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/StrUtil.h"

namespace hubparts {

void TypedInstalments::Check(int count, double instalments, double payable, CMessages& messages) {
    // Both sums are rounded to whole cents: 10.004 and 10.00 both give 1000, so no warning.
    if (count == 0 || std::llround(instalments * 100.0) == std::llround(payable * 100.0)) return;
    messages.Add(cwsprintf(kDoesNotPay, DataMon(instalments).FormatData().c_str(),
                           DataMon(payable).FormatData().c_str()),
                 CMessages::MSG_WARNING);
}

}  // namespace hubparts
