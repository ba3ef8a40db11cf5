#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbgenlib/CQtaFormatter.h"

namespace hubparts {

// Quantities, with 5 decimals and no thousand separators.
class TB_EXPORT CCalicoreQtyFormatter : public CQtaFormatter {
    DECLARE_DYNCREATE(CCalicoreQtyFormatter)
public:
    explicit CCalicoreQtyFormatter(const std::string& = std::string());

    void FormatDataObj(const DataObj& value, std::string& text, bool padded) const override;
};

}  // namespace hubparts
