#pragma once
#include "tbgenlib/CMasterFormView.h"

namespace erp {

// Its form: the year 10581, its first day 10582 and its last 10583.
class CCompanyFiscalYearsView : public CMasterFormView {
    DECLARE_DYNCREATE(CCompanyFiscalYearsView)
public:
    CCompanyFiscalYearsView() : CMasterFormView("CompanyFiscalYears", 10580) {}
    void BuildDataControlLinks() override;
};

}  // namespace erp
