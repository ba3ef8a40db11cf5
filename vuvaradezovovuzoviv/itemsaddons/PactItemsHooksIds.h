/*
 * Numbers the agreements tab's dialog, its place among the host's tabs and its controls; the
 * control ids run without a gap from 41149 to 41155.
 */
#pragma once
#include "tbgenlib/WinDefs.h"

namespace pactitemshooks {

inline constexpr UINT IDD_ARTICOLI_PUBBLICITA = 28115;
// Where the host's items tabs place the tab.
inline constexpr int kItemsTabReference = 5173;
inline constexpr UINT IDC_IS_ADVERTISING = 41149;
inline constexpr UINT IDC_IS_INCREASE_CREDIT = 41150;
inline constexpr UINT IDC_CAT_TYPE = 41151;
inline constexpr UINT IDC_CATEGORY = 41152;
inline constexpr UINT IDC_IS_DIMINISH_CREDIT = 41153;
inline constexpr UINT IDC_CATEGORY_DESCRIPTION = 41154;
inline constexpr UINT IDC_DISABLE_BUDGET = 41155;

}  // namespace pactitemshooks
