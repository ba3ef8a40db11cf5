/*
 * Sets the decimals of quantities over the double formatter and accepts quantity and double data.
 */
#include "tbgenlib/CQtaFormatter.h"

#include "tbgeneric/DataObj.h"

IMPLEMENT_DYNCREATE(CQtaFormatter, CDblFormatter)

CQtaFormatter::CQtaFormatter(const std::string& name, FormatStyleSource source,
                             const CTBNamespace& owner)
    : CDblFormatter(name, source, owner) {
    m_nDecimals = 3;
    // The base constructor ran before the decimals changed, so the widths are computed again.
    RecalcWidths();
}

bool CQtaFormatter::CanAttachToData(WORD dataType) const {
    return dataType == DataType::Quantity || dataType == DataType::Double;
}
