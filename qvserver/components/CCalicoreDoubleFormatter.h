#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbgenlib/CDblFormatter.h"

namespace hubparts {

// General decimal values, with 3 decimals and no thousand separators.
class TB_EXPORT CCalicoreDoubleFormatter : public CDblFormatter {
    DECLARE_DYNCREATE(CCalicoreDoubleFormatter)
public:
    explicit CCalicoreDoubleFormatter(const std::string& = std::string());

    void FormatDataObj(const DataObj& value, std::string& text, bool padded) const override;
};

}  // namespace hubparts
