#pragma once
// The parameters and masters the lines a sales document's save adds of its own are derived
// from: the deposit line and its print line (SalesDeposits). A save takes back what the last one
// added whatever these say now, then derives afresh from them; the edit walk changes each of
// them between two saves. Kept free of includes so the walk reads the same list the code is
// checked against.
namespace hubsaleshooks::save_added {

// A column of a table that a derivation reads: for a master, of the record the document names
// (its customer, the parameters' deposit item).
struct Read {
    const char* table;
    const char* column;
};

// The deposit line and its print line: SalesDeposits.
inline constexpr Read kDepositReads[] = {
    {"QV_SaleDefault", "AutomaticDeposit"},  {"QV_SaleDefault", "DisableDeposit"},
    {"QV_SaleDefault", "DepositItem"},       {"QV_SaleDefault", "PrintDepositLine"},
    {"QV_SaleDefault", "DepositStatistics"}, {"QV_CustomerInfo", "DepositOffset"},
    {"QV_CustomerInfo", "DisableDeposit"},   {"ERP_Item", "SaleOffset"},
};

}  // namespace hubsaleshooks::save_added
