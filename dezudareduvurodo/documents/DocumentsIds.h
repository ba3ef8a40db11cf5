#pragma once
// Dialogs and controls of the commercial plan's parameters.
#include "tbgenlib/WinDefs.h"

namespace tradeforms {

constexpr UINT IDD_DEZUDAREDUVURODO_DEFAULT = 28239;
constexpr UINT IDC_DEFAULT_INVOICE_SCALARE = 41987;
constexpr UINT IDC_DEFAULT_ADMIN_SCALARE = 41988;
constexpr UINT IDC_DEFAULT_COMM_SCALARE = 41989;

}  // namespace tradeforms
