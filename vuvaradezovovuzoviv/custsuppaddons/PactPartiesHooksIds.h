/*
 * Numeric ids of the budget tab's dialog, grid and fields, with the tab's place among the host's
 * customer tabs, as inline compile-time constants that several sources can include without
 * defining them twice.
 */
#pragma once
#include "tbgenlib/WinDefs.h"

namespace pactpartieshooks {

inline constexpr UINT IDD_CUSTOMER_BUDGET = 28109;
// Where the host's customer tabs place the tab.
inline constexpr int kCustomersTabReference = 5144;
inline constexpr UINT IDC_BUDGET_GRID = 41085;
inline constexpr UINT IDC_BUDGET_YEAR = 41087;
inline constexpr UINT IDC_BUDGET_CALCULATION_TYPE = 41088;
inline constexpr UINT IDC_BUDGET_CODE = 41089;
inline constexpr UINT IDC_BUDGET_DESCRIPTION = 41090;
inline constexpr UINT IDC_BUDGET_TYPE = 41091;
inline constexpr UINT IDC_BUDGET_HIGHER_QUOTA = 41092;
inline constexpr UINT IDC_BUDGET_DISCOUNT_FORMULA = 41093;
inline constexpr UINT IDC_BUDGET_DISCOUNT_VALUE = 41094;
inline constexpr UINT IDC_BUDGET_TAXABLE_AMOUNT = 41095;
inline constexpr UINT IDC_BUDGET_TOT_QUANTITY = 41096;
// The numbers jump here from 41096 to 41099, and 41086 is skipped above, so the ids cannot be
// walked as one unbroken range.
inline constexpr UINT IDC_BUDGET_BUDGET = 41099;
inline constexpr UINT IDC_BUDGET_EXTRA_PRIZE = 41100;
inline constexpr UINT IDC_BUDGET_CONCESSION = 41101;
inline constexpr UINT IDC_BUDGET_ITEM = 41102;
inline constexpr UINT IDC_BUDGET_FILE = 41103;

}  // namespace pactpartieshooks
