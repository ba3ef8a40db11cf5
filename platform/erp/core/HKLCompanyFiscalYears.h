#pragma once
#include <string>

#include "erp/core/TCompanyFiscalYears.h"
#include "tbges/HotKeyLink.h"

namespace erp {

// The company's fiscal years: a typed year finds its row, every search lists all the years,
// the latest first.
class HKLCompanyFiscalYears : public HotKeyLink {
    DECLARE_DYNCREATE(HKLCompanyFiscalYears)
public:
    HKLCompanyFiscalYears();
    TCompanyFiscalYears* GetRecord() const;
    DataObj* GetDataObj() const override;
    // The year and its first and last day.
    std::string FormatComboItem(SqlRecord* record) override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* value, SelectionType selectionType) override;
};

}  // namespace erp
