#pragma once
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"
#include "vuvaradezovovuzoviv/dbl/PactEnums.h"

namespace pacttables {

// The credit note made for a customer's end-of-year budget, one per customer and year.
class TB_EXPORT TBudgetControl : public SqlRecord {
    DECLARE_DYNCREATE(TBudgetControl)
public:
    explicit TBudgetControl(bool init = true);
    TB_RECORD_COPY(TBudgetControl)
    static const char* GetStaticName() { return "QV_BudgetControl"; }
    void BindRecord() override;

    DataStr Customer;
    DataInt FiscalYear;
    DataLng Document_Id;
    DataEnum DocType{kDocTypeCreditNote};
    DataDate DocDate;
    DataStr DocNo;
};

}  // namespace pacttables
