/*
 * Turns a general decimal value into text under its own format name, leaving the work to
 * CDblFormatter::Format.
 */
#include "qvserver/components/CCalicoreDoubleFormatter.h"

#include "qvserver/components/CalicoreFormats.h"

namespace hubparts {

IMPLEMENT_DYNCREATE(CCalicoreDoubleFormatter, CDblFormatter)

CCalicoreDoubleFormatter::CCalicoreDoubleFormatter(const std::string&)
    : CDblFormatter(szCalicoreDoubleFmt, FROM_STANDARD, CTBNamespace()) {
    SetDecimals(3);
    // After SetDecimals, so that the widths are worked out for three decimals.
    RecalcWidths();
}

void CCalicoreDoubleFormatter::FormatDataObj(const DataObj& value, std::string& text,
                                             bool padded) const {
    CDblFormatter::Format(value, text, padded, false);
}

}  // namespace hubparts
