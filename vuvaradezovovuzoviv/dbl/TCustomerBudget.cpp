/*
 * Ties a customer's budget row to its table; RRCustomerBudget reads the rows of a customer and
 * year, and TRCustomerBudget narrows them further by the budget amount.
 */
#include "vuvaradezovovuzoviv/dbl/TCustomerBudget.h"

namespace pacttables {

IMPLEMENT_DYNCREATE(TCustomerBudget, SqlRecord)

TCustomerBudget::TCustomerBudget(bool init) : SqlRecord(GetStaticName()) {
    Code.SetUpperCase();
    Item.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TCustomerBudget::BindRecord() {
    // The position grows by one per column: 23 are bound, so EndBindData receives the start plus
    // 23.
    int i = GetBindPosition();
    BindDataObj(i++, "Line", Line);
    BindDataObj(i++, "FiscalYear", FiscalYear);
    BindDataObj(i++, "Customer", Customer);
    BindDataObj(i++, "CalculationType", CalculationType);
    BindDataObj(i++, "Code", Code);
    BindDataObj(i++, "CalcuCode", CalcuCode);
    BindDataObj(i++, "Description", Description);
    BindDataObj(i++, "BudgetType", BudgetType);
    // Both budget readers sort by this column, so changing its meaning or type also changes the
    // order in which they return rows.
    BindDataObj(i++, "HigherQuota", HigherQuota);
    BindDataObj(i++, "Discount1", Discount1);
    BindDataObj(i++, "Discount2", Discount2);
    BindDataObj(i++, "DiscountFormula", DiscountFormula);
    BindDataObj(i++, "DiscountValue", DiscountValue);
    BindDataObj(i++, "TotTaxableAmount", TotTaxableAmount);
    BindDataObj(i++, "TotQuantity", TotQuantity);
    BindDataObj(i++, "TotConai", TotConai);
    BindDataObj(i++, "TotTransport", TotTransport);
    BindDataObj(i++, "NetTaxAmount", NetTaxAmount);
    // TRCustomerBudget compares this column with the amount it is given.
    BindDataObj(i++, "Budget", Budget);
    BindDataObj(i++, "ExtraPrize", ExtraPrize);
    BindDataObj(i++, "IsConcession", IsConcession);
    BindDataObj(i++, "Item", Item);
    BindDataObj(i++, "FileNotes", FileNotes);
    EndBindData(i);
}

}  // namespace pacttables
