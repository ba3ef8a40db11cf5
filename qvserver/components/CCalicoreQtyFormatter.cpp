/*
 * Turns a quantity into text under the quantity format's name.
 */
#include "qvserver/components/CCalicoreQtyFormatter.h"

#include "qvserver/components/CalicoreFormats.h"

namespace hubparts {

IMPLEMENT_DYNCREATE(CCalicoreQtyFormatter, CQtaFormatter)

CCalicoreQtyFormatter::CCalicoreQtyFormatter(const std::string&)
    : CQtaFormatter(szCalicoreQtaFmt, FROM_STANDARD, CTBNamespace()) {
    SetDecimals(5);
    // After SetDecimals, so that the widths allow for the five decimals.
    RecalcWidths();
}

void CCalicoreQtyFormatter::FormatDataObj(const DataObj& value, std::string& text,
                                          bool padded) const {
    // Names CDblFormatter outright, which passes over any Format of CQtaFormatter.
    CDblFormatter::Format(value, text, padded, false);
}

}  // namespace hubparts
