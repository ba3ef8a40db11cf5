/*
 * Numbers the dialogs and controls, so that views name them instead of repeating values.
 */
#pragma once
#include "tbgenlib/WinDefs.h"

namespace hubbatches {

inline constexpr UINT IDD_DOCUMENTI_ATTIVI = 28117;
inline constexpr UINT IDD_RICOSTRUZIONE_VUOTI = 28121;

inline constexpr UINT IDC_DOCATTIVI_COMPNAME = 41156;
inline constexpr UINT IDC_DOCATTIVI_CUSTOMER = 41157;

}  // namespace hubbatches
