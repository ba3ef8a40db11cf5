/*
 * Fixes the numeric ids by which the excise tab's dialog, its fields and its grid columns are
 * addressed.
 */
#pragma once
// The "Accisa" tab of the purchase documents: its dialog, grid columns and payment fields.
#include "tbgenlib/WinDefs.h"

namespace cratespurchaseshooks {

// The dialog's id lies apart from the control ids, which fill 42397 to 42418 with each number used
// once. The declarations are not in numeric order, so check the whole range before giving out a
// new number.
inline constexpr UINT IDD_ACCISA_DOCUMENTI = 28299;
inline constexpr UINT IDC_ACCISA_GRID = 42399;
inline constexpr UINT IDC_ACCISA_PAY_DATE = 42400;
inline constexpr UINT IDC_ACCISA_PAY_TERM = 42401;
inline constexpr UINT IDC_ACCISA_PAY_AMOUNT = 42402;
inline constexpr UINT IDC_ACCISA_VERBAL_DOC = 42397;
inline constexpr UINT IDC_ACCISA_VERBAL_DESCRI = 42398;
inline constexpr UINT IDC_ACCISA_DISCHARGE_DOC = 42415;
inline constexpr UINT IDC_ACCISA_DISCHARGE_DESCRI = 42416;
inline constexpr UINT IDC_ACCISA_DISCHARGE_NO = 42417;
// The notice on corrections (the stand-in's own id).
inline constexpr UINT IDC_ACCISA_CORRECTIONS_NOTICE = 42418;

// From here to 42414 come the grid's columns; 42415 to 42418 are already taken by the fields
// above, so a further column cannot simply take the next number.
inline constexpr UINT IDC_ACCISA_UOM = 42403;
inline constexpr UINT IDC_ACCISA_QTY = 42404;
inline constexpr UINT IDC_ACCISA_GR_PLATO = 42405;
inline constexpr UINT IDC_ACCISA_TOT_HL = 42406;
inline constexpr UINT IDC_ACCISA_IF_SHARE = 42407;
inline constexpr UINT IDC_ACCISA_INLAND_DUTY = 42408;
inline constexpr UINT IDC_ACCISA_ITEM = 42409;
inline constexpr UINT IDC_ACCISA_HYDRATE_LT = 42410;
inline constexpr UINT IDC_ACCISA_NOMENCLATURE = 42411;
inline constexpr UINT IDC_ACCISA_REGISTER_LINE = 42412;
inline constexpr UINT IDC_ACCISA_ANHYDROUS_LT = 42413;
inline constexpr UINT IDC_ACCISA_DISCHARGE_LINE = 42414;

}  // namespace cratespurchaseshooks
