#pragma once
// Dialog, control and toolbar ids of the documents of this library.
#include "tbgenlib/WinDefs.h"

namespace hubforms {

// Container bills.
inline constexpr UINT IDD_DISTINTE_VUOTI = 28157;
inline constexpr UINT IDD_DISTINTE_VUOTI_RIGHE = 28158;
inline constexpr UINT IDC_DISTINTA_BOM = 41351;
inline constexpr UINT IDC_DISTINTA_DESCRIPTION = 41352;
inline constexpr UINT IDC_DISTINTA_MARKET_LIST_VALUE = 41353;
inline constexpr UINT IDC_DISTINTA_DEPOSIT_VALUE = 41354;
inline constexpr UINT IDC_DISTINTA_TABBER = 41355;
inline constexpr UINT IDC_DISTINTA_RIGHE = 41356;
inline constexpr UINT IDC_RIGA_EMPTY = 41357;
inline constexpr UINT IDC_RIGA_QTY = 41358;
inline constexpr UINT IDC_RIGA_MARKET_LIST_VALUE = 41359;
inline constexpr UINT IDC_RIGA_DEPOSIT_VALUE = 41360;
inline constexpr UINT IDC_RIGA_MARKET_LIST_AMOUNT = 41361;
inline constexpr UINT IDC_RIGA_DEPOSIT_AMOUNT = 41362;
inline constexpr UINT IDC_RIGA_ONE_WAY = 41363;
inline constexpr UINT IDC_RIGA_IS_DEPOSIT = 41364;

// Wine codes and denominations.
inline constexpr UINT IDD_WINE_CODES = 28162;
inline constexpr UINT IDC_WINE_CODE = 41389;
inline constexpr UINT IDC_WINE_CODE_DESCRIPTION = 41390;
inline constexpr UINT IDC_WINE_CODE_NOTES = 41391;
inline constexpr UINT IDD_DENOMINATION = 28163;
inline constexpr UINT IDC_DENOMINATION = 41392;
inline constexpr UINT IDC_DENOMINATION_DESCRIPTION = 41394;
inline constexpr UINT IDC_DENOMINATION_NOTES = 41395;

// Empties-only sales documents: the empties-grid tab the sales hooks add, the host tabs the
// forms hide, the host buttons they remove, and the return form's reason controls.
inline constexpr UINT IDD_GRIGLIA_VUOTI_TAB = 28132;
inline constexpr UINT HiddenSaleDocTabs[] = {6007, 6005, 6016, 6017, 6014, 6013, 6006,
                                             6015, 6033, 6039, 6046, 4336, 6045, 6019};
inline constexpr UINT RemovedSaleDocButtons[] = {33131, 33135, 0};
inline constexpr UINT IDC_RETURN_REASON_DESCRIPTION = 16152;
inline constexpr UINT IDC_RETURN_HIDDEN_ITEMS[] = {16330, 16331};

}  // namespace hubforms
