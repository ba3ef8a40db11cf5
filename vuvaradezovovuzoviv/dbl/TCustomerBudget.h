/*
 * Declares the budget row, which holds the threshold, the discounts, the totals and the resulting
 * amounts together for one customer and year.
 */
#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDbl.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataPerc.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"
#include "vuvaradezovovuzoviv/dbl/PactEnums.h"

namespace pacttables {

// A customer's end-of-year budget row of one fiscal year.
class TB_EXPORT TCustomerBudget : public SqlRecord {
    DECLARE_DYNCREATE(TCustomerBudget)
public:
    explicit TCustomerBudget(bool init = true);
    TB_RECORD_COPY(TCustomerBudget)
    static const char* GetStaticName() { return "QV_CustomerBudget"; }
    void BindRecord() override;

    DataInt Line;
    DataInt FiscalYear;
    DataStr Customer;
    // Starts with the scope that covers all, item 0 of enumeration 7014, and not with a scope tied
    // to an item, commodity category or producer.
    DataEnum CalculationType{kBudgetScopeAll};
    DataStr Code;
    DataStr CalcuCode;
    DataStr Description;
    DataEnum BudgetType{kBudgetTypeQuantity};
    // The threshold of the row, by which the readers sort.
    DataDbl HigherQuota;
    DataPerc Discount1;
    DataPerc Discount2;
    DataStr DiscountFormula;
    DataMon DiscountValue;
    DataMon TotTaxableAmount;
    DataQty TotQuantity;
    DataMon TotConai;
    DataMon TotTransport;
    DataMon NetTaxAmount;
    // A zero here counts as an empty key in TRCustomerBudget, so that reader is no way to look up
    // a row without a budget.
    DataMon Budget;
    DataMon ExtraPrize;
    DataBool IsConcession;
    DataStr Item;
    DataStr FileNotes;
};

}  // namespace pacttables
