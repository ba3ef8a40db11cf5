/*
 * Keeps as compile-time constants the numbers by which a grid, its columns and a toolbar button
 * are looked up at run time; as inline constants they can be included in many sources without
 * duplicate definitions.
 */
#pragma once
// The ids of the customers' loan tab and button.
#include "tbgenlib/WinDefs.h"

namespace lendpartieshooks {

inline constexpr UINT IDD_CONTRATTI_RIZEZUDU = 28208;
inline constexpr int kCustomersTabReference = 5144;
inline constexpr UINT IDC_CONTRATTI_RIZEZUDU = 41766;
inline constexpr UINT IDC_CONTR_DATA = 41767;
inline constexpr UINT IDC_CONTR_SCADENZA = 41768;
inline constexpr UINT IDC_CONTR_NOTE = 41769;
inline constexpr UINT IDC_CONTR_NUMERO = 41770;
inline constexpr UINT IDC_CONTR_DATA_RESTITUZIONE = 41771;
inline constexpr UINT IDC_CONTR_RESTITUITO = 41772;

inline constexpr UINT IDC_MANAGER_IMPIANTI = 28219;

}  // namespace lendpartieshooks
