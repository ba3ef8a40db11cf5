#pragma once
// The controls of the purchase documents' excise lines grid, which the purchase empties hooks
// own and this library reacts to, and the host's reason of the document.
#include "tbgenlib/WinDefs.h"

namespace excisepurchaseshooks {

constexpr UINT IDC_EXCISE_QTY = 42404;
constexpr UINT IDC_EXCISE_GR_PLATO = 42405;
constexpr UINT IDC_EXCISE_TOT_HL = 42406;
constexpr UINT IDC_EXCISE_IF_SHARE = 42407;
constexpr UINT IDC_EXCISE_INLAND_DUTY = 42408;
constexpr UINT IDC_EXCISE_HYDRATE_LT = 42410;
constexpr UINT IDC_EXCISE_ANHYDROUS_LT = 42413;
constexpr UINT IDC_HOST_PURCHASE_REASON = 12624;

}  // namespace excisepurchaseshooks
