/*
 * Numbers the tab and its controls in one place, so that the tab registration, the plan grid, the
 * change handlers and the tests address the same control by the same constant.
 */
#pragma once
// The ids of the items' loan tab.
#include "tbgenlib/WinDefs.h"

namespace lenditemshooks {

inline constexpr UINT IDD_ARTICOLI_RIZEZUDU = 28225;
inline constexpr int kItemsTabReference = 5173;

inline constexpr UINT IDC_AMMORTAMENTO = 41891;
inline constexpr UINT IDC_IN_RIZEZUDU = 41892;
inline constexpr UINT IDC_INTERVENTI_ARTICOLI = 41893;

// Columns of the plan grid; cells are addressed by these values, so they must stay distinct.
inline constexpr UINT IDC_INT_RIGA = 41894;
inline constexpr UINT IDC_INT_INTERVENTO = 41895;
inline constexpr UINT IDC_INT_DESCRI_INTERVENTO = 41896;
inline constexpr UINT IDC_INT_TECNICO = 41897;
inline constexpr UINT IDC_INT_DESCRI_TECNICO = 41898;
inline constexpr UINT IDC_INT_INTERVALLO = 41899;
inline constexpr UINT IDC_INT_NON_OLTRE = 41900;
inline constexpr UINT IDC_INT_ORE = 41901;
inline constexpr UINT IDC_INT_NOTE = 41902;

}  // namespace lenditemshooks
