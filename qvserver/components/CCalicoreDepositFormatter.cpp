/*
 * Turns a deposit value into text under the deposit format's name, leaving the work to
 * CDblFormatter::Format.
 */
#include "qvserver/components/CCalicoreDepositFormatter.h"

#include "qvserver/components/CalicoreFormats.h"

namespace hubparts {

IMPLEMENT_DYNCREATE(CCalicoreDepositFormatter, CDblFormatter)

CCalicoreDepositFormatter::CCalicoreDepositFormatter(const std::string&)
    : CDblFormatter(szCalicoreDepositFmt, FROM_STANDARD, CTBNamespace()) {
    SetDecimals(4);
    // After SetDecimals, so that the widths are worked out for four decimals.
    RecalcWidths();
}

void CCalicoreDepositFormatter::FormatDataObj(const DataObj& value, std::string& text,
                                              bool padded) const {
    CDblFormatter::Format(value, text, padded, false);
}

}  // namespace hubparts
