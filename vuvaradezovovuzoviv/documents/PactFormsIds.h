/*
 * Gives the forms of the movements, the categories and the parameters the numbers by which code
 * and dialogs name the same control. Dialogs count from 28130 and controls from 42001, in a block
 * for each form with gaps left between blocks. The constants are inline, so many sources can
 * include the header and share one definition.
 */
#pragma once
// Dialogs and controls of the agreements documents' forms.
#include "tbgenlib/WinDefs.h"

namespace pactforms {

inline constexpr UINT IDD_MATERIALE_PUBBLICITARIO = 28130;
inline constexpr UINT IDD_MATERIALE_MOVIMENTI = 28131;
inline constexpr UINT IDD_ADV_CATEGORY = 28132;
inline constexpr UINT IDD_ADV_CATEGORY_FASCE = 28133;
inline constexpr UINT IDD_AGREEMENTS_DEFAULT = 28134;

// Movement header.
inline constexpr UINT IDC_MAT_CUSTOMER = 42001;
inline constexpr UINT IDC_MAT_CUSTOMER_NAME = 42002;
inline constexpr UINT IDC_MAT_SALESPERSON = 42003;
inline constexpr UINT IDC_MAT_SALESPERSON_NAME = 42004;
inline constexpr UINT IDC_MAT_DOC_DATE = 42005;
inline constexpr UINT IDC_MAT_DOC_NO = 42006;
inline constexpr UINT IDC_MAT_DOC_TYPE = 42007;
inline constexpr UINT IDC_MAT_TAXABLE = 42008;
inline constexpr UINT IDC_MAT_PAYABLE = 42009;
inline constexpr UINT IDC_MAT_NOTES = 42010;
inline constexpr UINT IDC_MAT_MANUAL = 42011;
inline constexpr UINT IDC_MAT_OPEN_DOCUMENT = 42012;
inline constexpr UINT IDC_MAT_TABBER = 42013;
// The grid itself; the line numbers from 42020 name its cells. The movement test finds the grid by
// this number, then fills a cell by row and IDC_MAT_LINE_ITEM.
inline constexpr UINT IDC_MAT_LINES = 42014;
// Ends the header block: 42016 to 42019 are not used here, and the lines start at 42020.
inline constexpr UINT IDC_MAT_ID = 42015;
// Movement lines.
inline constexpr UINT IDC_MAT_LINE_STATUS = 42020;
inline constexpr UINT IDC_MAT_LINE_ITEM = 42021;
inline constexpr UINT IDC_MAT_LINE_DESCRIPTION = 42022;
inline constexpr UINT IDC_MAT_LINE_QTY = 42023;
inline constexpr UINT IDC_MAT_LINE_TOT_DOCUMENT = 42024;
inline constexpr UINT IDC_MAT_LINE_MATURED = 42025;

// Categories.
inline constexpr UINT IDC_CAT_TYPE = 42030;
inline constexpr UINT IDC_CAT_CATEGORY = 42031;
inline constexpr UINT IDC_CAT_DESCRIPTION = 42032;
inline constexpr UINT IDC_CAT_START = 42033;
inline constexpr UINT IDC_CAT_END = 42034;
inline constexpr UINT IDC_CAT_MATURED_SUM = 42035;
inline constexpr UINT IDC_CAT_TABBER = 42036;
inline constexpr UINT IDC_CAT_BANDS = 42037;
inline constexpr UINT IDC_CAT_BAND_LINE = 42038;
inline constexpr UINT IDC_CAT_BAND_UPTO = 42039;
inline constexpr UINT IDC_CAT_BAND_MATURED = 42040;
inline constexpr UINT IDC_CAT_BAND_EVERY = 42041;

// Parameters.
inline constexpr UINT IDC_DEF_ITEM = 42050;
inline constexpr UINT IDC_DEF_ITEM_DESCRI = 42051;
inline constexpr UINT IDC_DEF_PYMT_TERM = 42052;
inline constexpr UINT IDC_DEF_PYMT_TERM_DESCRI = 42053;
inline constexpr UINT IDC_DEF_TEMPLATE = 42054;
// The movement test links a unit combo to that form as 42099, so a movement control added here
// must not take that number.
inline constexpr UINT IDC_DEF_TEMPLATE_DESCRI = 42055;

}  // namespace pactforms
