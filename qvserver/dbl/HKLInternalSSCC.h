/*
 * Binds SSCCLabelLookup to TInternalSSCC; no query override is declared, since the base needs just
 * the columns.
 */
#pragma once
#include <string>

#include "qvserver/dbl/SSCCLabelLookup.h"
#include "qvserver/dbl/TInternalSSCC.h"

namespace hubtables {

// Internal pallet labels, oldest first.
class TB_EXPORT HKLInternalSSCC : public SSCCLabelLookup {
    DECLARE_DYNCREATE(HKLInternalSSCC)
public:
    HKLInternalSSCC();

    TInternalSSCC* GetRecord() const;
    std::string FormatComboItem(SqlRecord* record) override;
    // The address lies inside the current record, which keeps ownership.
    DataObj* GetDataObj() const override;

protected:
    Columns GetColumns() const override;
};

}  // namespace hubtables
