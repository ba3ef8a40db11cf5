#pragma once
// The parameters and masters each line a purchase document's save adds of its own is derived
// from: the deposit line (and its print line) and the intra-EU excise line with its template.
// A save takes back what the last one added whatever these say now, then derives afresh from
// them; the edit walk changes each of them between two saves. Kept free of includes so the
// walk reads the same list the code is checked against.
namespace cratespurchaseshooks::save_added {

// A column of a table that a derivation reads: for a master, of the record the document names
// (its supplier, the parameters' deposit or excise item).
struct Read {
    const char* table;
    const char* column;
};

// The deposit line: PurchaseDeposits.
inline constexpr Read kDepositReads[] = {
    {"QV_PurchaseDefault", "AutomaticDeposit"},  {"QV_PurchaseDefault", "DisableDeposit"},
    {"QV_PurchaseDefault", "DepositItem"},       {"QV_PurchaseDefault", "PrintDepositLine"},
    {"QV_PurchaseDefault", "DepositStatistics"}, {"QV_SupplierInfo", "DepositOffset"},
    {"QV_SupplierInfo", "DisableDeposit"},       {"ERP_Item", "PurchaseOffset"},
};

// The intra-EU excise line and template: CDPurchaseAccisa.
inline constexpr Read kInlandDutyReads[] = {
    {"QV_PurchaseDefault", "DisableInlandDuty"},
    {"QV_PurchaseDefault", "InlandDutyItem"},
    {"QV_PurchaseDefault", "InlandDutyTemplate"},
    {"ERP_CustSupp", "NationalityClass"},
    {"ERP_Item", "PurchaseOffset"},
};

}  // namespace cratespurchaseshooks::save_added
