/*
 * Numbers the windows, controls and commands of three procedures in two bands: 28100 to 28107 for
 * dialogs, pages and toolbar commands, 41000 to 41076 for controls. The second band is split
 * without overlap, the budget copy taking 41000 to 41024, the wizard 41025 to 41063 and the
 * generation of movements 41064 to 41076. A dialog and the code that links its controls must agree
 * on each number, so a value cannot change on one side alone.
 */
#pragma once
// Dialogs, controls and commands of the agreements batch procedures.
#include "tbgenlib/WinDefs.h"

namespace pactbatches {

inline constexpr UINT IDD_GENERA_MOVIMENTI = 28107;
// These run from 41064 to 41076 without a gap, and CGeneraMovimentiPubblicitaView links every one
// of them.
inline constexpr UINT IDC_GEN_START_DATE = 41064;
inline constexpr UINT IDC_GEN_ENDING_DATE = 41065;
inline constexpr UINT IDC_GEN_DOC_DATE = 41066;
inline constexpr UINT IDC_GEN_DOC_CUSTOMER = 41067;
inline constexpr UINT IDC_GEN_DOC_LINE = 41068;
inline constexpr UINT IDC_GEN_CREATED = 41069;
inline constexpr UINT IDC_GEN_PRESENT = 41070;
inline constexpr UINT IDC_GEN_CUST_START = 41071;
inline constexpr UINT IDC_GEN_CUST_END = 41072;
inline constexpr UINT IDC_GEN_CLI_SELEZIONE = 41073;
inline constexpr UINT IDC_GEN_CLI_TUTTI = 41074;
inline constexpr UINT IDC_GEN_CUST_START_NAME = 41075;
inline constexpr UINT IDC_GEN_CUST_END_NAME = 41076;

}  // namespace pactbatches

namespace pactbatches {

// The end-of-year budget wizard.
inline constexpr UINT ID_SELEZIONA_DESELEZIONA = 28102;
inline constexpr UINT IDD_END_YEAR_BUDGET = 28103;
inline constexpr UINT IDD_BUDGET_LIST_PAGE = 28104;
inline constexpr UINT IDD_BUDGET_SELECTIONS_PAGE = 28105;
inline constexpr UINT IDD_BUDGET_EXECUTE_PAGE = 28106;
// The page controls and the list's columns below interleave in one range: 41026 is here, while
// 41025 and 41027 are columns. Check both groups before giving out a number; 41041, 41045 and
// 41056 are in neither.
inline constexpr UINT IDC_BUDGET_FROM_CUSTOMER = 41026;
inline constexpr UINT IDC_BUDGET_LIST = 41028;
inline constexpr UINT IDC_BUDGET_TO_CUSTOMER = 41029;
inline constexpr UINT IDC_BUDGET_FROM_NAME = 41031;
inline constexpr UINT IDC_BUDGET_TO_NAME = 41032;
inline constexpr UINT IDC_BUDGET_YEAR = 41033;
inline constexpr UINT IDC_BUDGET_PRINTER = 41034;
inline constexpr UINT IDC_BUDGET_ITEM = 41035;
inline constexpr UINT IDC_BUDGET_PYMT_TERM = 41036;
inline constexpr UINT IDC_BUDGET_ITEM_DESCRI = 41037;
inline constexpr UINT IDC_BUDGET_PYMT_TERM_DESCRI = 41038;
inline constexpr UINT IDC_BUDGET_TEMPLATE = 41039;
inline constexpr UINT IDC_BUDGET_TEMPLATE_DESCRI = 41040;
inline constexpr UINT IDC_BUDGET_NO_ACCISA = 41043;
inline constexpr UINT IDC_BUDGET_SCONTO_FINALE = 41044;
inline constexpr UINT IDC_BUDGET_ALL_CUSTOMER = 41048;
inline constexpr UINT IDC_BUDGET_CUSTOMER_SEL = 41050;
inline constexpr UINT IDC_BUDGET_START_DATE = 41061;
inline constexpr UINT IDC_BUDGET_ENDING_DATE = 41062;
inline constexpr UINT IDC_BUDGET_GENERA_DOC = 41063;
// The list's columns.
inline constexpr UINT IDC_BL_CLIENTE = 41025;
inline constexpr UINT IDC_BL_SEL = 41027;
inline constexpr UINT IDC_BL_COMPNAME = 41030;
inline constexpr UINT IDC_BL_TIPO_CALCOLO = 41042;
inline constexpr UINT IDC_BL_CODICE = 41046;
inline constexpr UINT IDC_BL_DESCRIZIONE = 41047;
inline constexpr UINT IDC_BL_TIPO_BUDGET = 41049;
inline constexpr UINT IDC_BL_MASSIMALE = 41051;
inline constexpr UINT IDC_BL_FORMULA = 41052;
inline constexpr UINT IDC_BL_VALORE = 41053;
inline constexpr UINT IDC_BL_IMPONIBILE = 41054;
inline constexpr UINT IDC_BL_QUANTITA = 41055;
inline constexpr UINT IDC_BL_BUDGET = 41057;
inline constexpr UINT IDC_BL_PREMIO = 41058;
inline constexpr UINT IDC_BL_CONCESSIONE = 41059;
inline constexpr UINT IDC_BL_ARTICOLO = 41060;

}  // namespace pactbatches

namespace pactbatches {

// The budget copy.
inline constexpr UINT IDD_COPIA_BUDGET = 28100;
// Kept apart from the wizard's 28102. The scenario tests press this button as the literal 28101
// and look for that id in the output, so a new number breaks them.
inline constexpr UINT ID_COPIA_SELEZIONA_DESELEZIONA = 28101;
// The button that makes the copy; the scenario tests press it as the literal 41000, after the list
// has been filled by "Start".
inline constexpr UINT IDC_COPIA_BUDGET = 41000;
inline constexpr UINT IDC_COPIA_LIST = 41001;
inline constexpr UINT IDC_COPIA_ALL_CUSTOMER = 41002;
inline constexpr UINT IDC_COPIA_CUSTOMER_SEL = 41003;
inline constexpr UINT IDC_COPIA_AGENTE_SEL = 41004;
inline constexpr UINT IDC_COPIA_FROM_SUPP = 41005;
inline constexpr UINT IDC_COPIA_OLD_YEAR = 41006;
inline constexpr UINT IDC_COPIA_NEW_YEAR = 41007;
inline constexpr UINT IDC_COPIA_FROM_SUPP_NAME = 41008;
inline constexpr UINT IDC_COPIA_TO_SUPP = 41009;
inline constexpr UINT IDC_COPIA_TO_SUPP_NAME = 41010;
inline constexpr UINT IDC_COPIA_FROM_AGENTE = 41011;
inline constexpr UINT IDC_COPIA_FROM_AGENTE_NAME = 41012;
inline constexpr UINT IDC_COPIA_TO_AGENTE = 41013;
inline constexpr UINT IDC_COPIA_TO_AGENTE_NAME = 41014;
inline constexpr UINT IDC_COPIA_ALL_AGENTE = 41015;
// The category bounds have no name control beside them, unlike the customers and agents; 41017 and
// 41019 are not used.
inline constexpr UINT IDC_COPIA_FROM_CATEGORIA = 41016;
inline constexpr UINT IDC_COPIA_TO_CATEGORIA = 41018;
inline constexpr UINT IDC_COPIA_CATEGORIA_SEL = 41020;
inline constexpr UINT IDC_COPIA_ALL_CATEGORIA = 41021;
inline constexpr UINT IDC_COPIA_COL_SEL = 41022;
inline constexpr UINT IDC_COPIA_COL_CLIENTE = 41023;
inline constexpr UINT IDC_COPIA_COL_COMPNAME = 41024;

}  // namespace pactbatches
