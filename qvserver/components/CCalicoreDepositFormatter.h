#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbgenlib/CDblFormatter.h"

namespace hubparts {

// Deposit values, with 4 decimals and no thousand separators.
class TB_EXPORT CCalicoreDepositFormatter : public CDblFormatter {
    DECLARE_DYNCREATE(CCalicoreDepositFormatter)
public:
    explicit CCalicoreDepositFormatter(const std::string& = std::string());

    void FormatDataObj(const DataObj& value, std::string& text, bool padded) const override;
};

}  // namespace hubparts
