/*
 * Numbers the dialog, its tab and their controls. Change notifications carry the same IDC values
 * to the document, so a control and the code that reacts to it must share one constant.
 */
#pragma once
#include "tbgenlib/WinDefs.h"

namespace hubbatches {

inline constexpr UINT IDD_RESO_CLIENTI_VUOTI = 28119;
inline constexpr UINT IDD_RESO_CLIENTI_VUOTI_TAB = 28120;

// The values are unique but not contiguous: 41171, for one, is not used here. Check a new number
// against the whole list.
inline constexpr UINT IDC_RESO_NRDOC = 40379;
inline constexpr UINT IDC_RESO_DOCDATE = 40380;
inline constexpr UINT IDC_RESO_SELVUOTI = 41158;
inline constexpr UINT IDC_RESO_ALLVUOTI = 41159;
inline constexpr UINT IDC_RESO_VUOTORESO = 41160;
inline constexpr UINT IDC_RESO_CAUSALE = 41161;
inline constexpr UINT IDC_RESO_TABBER = 41162;
inline constexpr UINT IDC_RESO_CUSTOMER = 41163;
inline constexpr UINT IDC_RESO_COMPNAME = 41164;
inline constexpr UINT IDC_RESO_STORAGE = 41165;
inline constexpr UINT IDC_RESO_BODY = 41166;
inline constexpr UINT IDC_RESO_FROMVUOTO_DESCRI = 41167;
inline constexpr UINT IDC_RESO_FROMVUOTO = 41168;
inline constexpr UINT IDC_RESO_TOVUOTO = 41169;
inline constexpr UINT IDC_RESO_TOVUOTO_DESCRI = 41170;
inline constexpr UINT IDC_RESO_BODY_VUOTO = 41172;
inline constexpr UINT IDC_RESO_BODY_DESCRIPTION = 41173;
inline constexpr UINT IDC_RESO_BODY_QTYRESO = 41174;
inline constexpr UINT IDC_RESO_BODY_BALANCE = 41175;

}  // namespace hubbatches
