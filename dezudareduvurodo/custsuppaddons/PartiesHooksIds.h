/*
 * Fixes the numbers by which dialogs, grids and tests address the controls; a change of value can
 * break a caller that uses the bare number without any compile error.
 */
#pragma once
// Dialogs and controls of the supplier's plan tab and of its previous-year view.
#include "tbgenlib/WinDefs.h"

namespace tradepartieshooks {

constexpr UINT IDD_SUPP_COMM_DISCOUNTS = 28237;
constexpr UINT IDD_SUPP_PRECEDENTE = 28238;

constexpr UINT IDC_SUPP_IS_INVOICE = 41970;
constexpr UINT IDC_SUPP_IS_CREDIT_NOTE = 41971;
constexpr UINT IDC_SUPP_COMM_DISCOUNTS_BODY = 41972;
constexpr UINT IDC_SUPP_DESCRIPTION = 41973;
constexpr UINT IDC_SUPP_DISCOUNT_VALUE = 41974;
constexpr UINT IDC_SUPP_STARTING_DATE = 41975;
constexpr UINT IDC_SUPP_ENDING_DATE = 41976;
constexpr UINT IDC_SUPP_DISCOUNT_TYPE = 41977;
// The supplier test sends this number as the text "41978", and the copy button's as "41983".
constexpr UINT IDC_SUPP_PREVIOUS_YEAR = 41978;
constexpr UINT IDC_SUPP_IS_DISABLED = 41979;
constexpr UINT IDC_SUPP_PRECEDENTE_BODY = 41980;
constexpr UINT IDC_SUPP_COPY_DISCOUNTS = 41983;
constexpr UINT IDC_SUPP_PREV_DESCRIPTION = 41984;
constexpr UINT IDC_SUPP_PREV_DISCOUNT_TYPE = 41985;
constexpr UINT IDC_SUPP_PREV_DISCOUNT_VALUE = 41986;

}  // namespace tradepartieshooks
