#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbgenlib/CQtaFormatter.h"

namespace hubparts {

// Capacities, with 3 decimals and no thousand separators.
class TB_EXPORT CCalicoreCapacitaFormatter : public CQtaFormatter {
    DECLARE_DYNCREATE(CCalicoreCapacitaFormatter)
public:
    explicit CCalicoreCapacitaFormatter(const std::string& = std::string());

    void FormatDataObj(const DataObj& value, std::string& text, bool padded) const override;
};

}  // namespace hubparts
