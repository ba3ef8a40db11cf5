#pragma once
// The ids of the sales loan hooks' controls and tabs.
#include "tbgenlib/WinDefs.h"

namespace lendsaleshooks {

// The deletion wizard's loan options.
inline constexpr UINT IDC_DELETE_RIZEZUDU = 41903;
inline constexpr UINT IDC_DELETE_CONTRATTI = 41904;

// The loan storage tab of delivery notes and returns.
inline constexpr UINT IDD_FREE_LOAN_STORAGE = 28227;
inline constexpr UINT IDC_FREE_LOAN_STORAGE = 41906;
inline constexpr UINT IDC_FLS_ITEM = 41907;
inline constexpr UINT IDC_FLS_INVENTORY = 41908;
inline constexpr UINT IDC_FLS_DELIVERED = 41909;
inline constexpr UINT IDC_FLS_RETURNED = 41910;
inline constexpr UINT IDC_FLS_BALANCE = 41911;
inline constexpr UINT IDC_FLS_DESCRIPTION = 41912;

// The technician of a salesperson.
inline constexpr UINT IDC_SALESPERSON_TECHNICIAN = 42950;
inline constexpr UINT IDC_SALESPERSON_TECHNICIAN_LABEL = 42951;

}  // namespace lendsaleshooks
