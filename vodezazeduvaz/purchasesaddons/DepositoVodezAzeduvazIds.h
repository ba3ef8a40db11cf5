/*
 * Gives the window's resource numbers as compile-time constants, one run for the dialogs and
 * another for the controls. The description control stands apart from its neighbours' run, at
 * 42387, so check the whole list for clashes before adding a number.
 */
#pragma once
// The supplier deposit monitor's window: its dialogs and controls.
#include "tbgeneric/Types.h"

namespace cratespurchaseshooks {

inline constexpr UINT IDD_DEPOSITO_VODEZAZEDUVAZ_VIEW = 28286;
inline constexpr UINT IDD_DEPOSITO_VODEZAZEDUVAZ_TAB = 28287;
inline constexpr UINT IDC_DEPOSITO_VODEZAZEDUVAZ_TABBER = 42376;
inline constexpr UINT IDC_DEPOSITO_VODEZAZEDUVAZ_GRID = 42377;
inline constexpr UINT IDC_DEPOSITO_VODEZAZEDUVAZ_ITEM = 42371;
inline constexpr UINT IDC_DEPOSITO_VODEZAZEDUVAZ_INITIAL = 42372;
inline constexpr UINT IDC_DEPOSITO_VODEZAZEDUVAZ_RECEIVED = 42373;
inline constexpr UINT IDC_DEPOSITO_VODEZAZEDUVAZ_ISSUED = 42374;
inline constexpr UINT IDC_DEPOSITO_VODEZAZEDUVAZ_BALANCE = 42375;
inline constexpr UINT IDC_DEPOSITO_VODEZAZEDUVAZ_DESCRIPTION = 42387;

}  // namespace cratespurchaseshooks
