/*
 * Turns a capacity into text under the capacity format's name.
 */
#include "qvserver/components/CCalicoreCapacitaFormatter.h"

#include "qvserver/components/CalicoreFormats.h"

namespace hubparts {

IMPLEMENT_DYNCREATE(CCalicoreCapacitaFormatter, CQtaFormatter)

CCalicoreCapacitaFormatter::CCalicoreCapacitaFormatter(const std::string&)
    : CQtaFormatter(szCalicoreCapacitaFmt, FROM_STANDARD, CTBNamespace()) {
    SetDecimals(3);
    // After SetDecimals, so that the widths allow for the three decimals.
    RecalcWidths();
}

void CCalicoreCapacitaFormatter::FormatDataObj(const DataObj& value, std::string& text,
                                               bool padded) const {
    // Names CDblFormatter outright, which passes over any Format of CQtaFormatter.
    CDblFormatter::Format(value, text, padded, false);
}

}  // namespace hubparts
