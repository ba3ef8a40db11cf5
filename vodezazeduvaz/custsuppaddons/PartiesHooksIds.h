#pragma once
// Dialog and control ids of the supplier's deposit settings tab.
#include "tbgenlib/WinDefs.h"

namespace cratespartieshooks {

inline constexpr UINT IDD_SUPPLIERS_VUOTI = 28270;
inline constexpr UINT IDC_DEPOSIT_OFFSET = 42249;
inline constexpr UINT IDC_DEPOSIT_OFFSET_DESCRIPTION = 42250;
inline constexpr UINT IDC_DISABLE_DEPOSIT = 42251;
inline constexpr UINT IDC_INDICOD_CODE = 42252;
inline constexpr UINT IDC_LOGISTICS_GROUP = 42253;
// The host's argument of the tab registration on the supplier tabs.
inline constexpr int kSuppliersTabOption = 5144;
// The longest Indicod code.
inline constexpr int kIndicodMaxLength = 7;

}  // namespace cratespartieshooks
