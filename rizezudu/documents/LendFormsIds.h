/*
 * Gives the loan forms one fixed number for each dialog, command and control, so that code can
 * name them without repeating the value. Dialogs and commands share the range 28209 to 28223, and
 * controls run from 41773 to 41888. No number is used twice. The constants are grouped by form and
 * not by value, so a group's numbers can jump, and a free one has to be looked for across the
 * whole list.
 */
#pragma once
// Dialogs, controls and commands of the loan documents' forms.
#include "tbgenlib/WinDefs.h"

namespace lendforms {

// Dialogs (a tab's caption is the string of its dialog's id).
inline constexpr UINT IDD_RIZEZUDU_DEFAULT = 28209;
inline constexpr UINT IDD_CONTRATTI = 28210;
inline constexpr UINT IDD_CONTRATTI_DETAIL = 28211;
inline constexpr UINT IDD_IMPIANTI_SEDE = 28212;
inline constexpr UINT IDD_IMPIANTI_SEDE_MOVIMENTI = 28213;
inline constexpr UINT IDD_INTERVENTI_SEDE = 28214;
inline constexpr UINT IDD_PRODOTTI_SEDE = 28215;
// Dialog numbers go on at 28220 because 28216 to 28218 are the commands below; a dialog added
// between them would share a command's number.
inline constexpr UINT IDD_SEDI_RIZEZUDU = 28220;
inline constexpr UINT IDD_INTERVENTI_RIZEZUDU = 28221;
inline constexpr UINT IDD_TECNICI_RIZEZUDU = 28222;
inline constexpr UINT IDD_TECHNICIAN_COSTS = 28223;

// Commands the scheduling rules post to the plants document's frame.
inline constexpr UINT ID_MSG_INTERVENTO_NON_ESEGUITO = 28216;
inline constexpr UINT ID_MSG_SEDE_CHIUSA = 28217;
inline constexpr UINT ID_MSG_FERIE_SEDE = 28218;

// Parameters.
inline constexpr UINT IDC_DEFAULT_SELL_REASON_DESCRI = 41774;
inline constexpr UINT IDC_DEFAULT_INVENTORY_REASON_DESCRI = 41775;
inline constexpr UINT IDC_DEFAULT_DELIVERY_REASON_DESCRI = 41776;
inline constexpr UINT IDC_DEFAULT_RETURN_REASON_DESCRI = 41777;
// The lowest control number, 41773, stands here after higher ones: the descriptions run from 41773
// to 41777 and the fields without that suffix from 41778 to 41784.
inline constexpr UINT IDC_DEFAULT_STORAGE_DESCRI = 41773;
inline constexpr UINT IDC_DEFAULT_DELIVERY_REASON = 41778;
inline constexpr UINT IDC_DEFAULT_RETURN_REASON = 41779;
inline constexpr UINT IDC_DEFAULT_REFERENCE = 41780;
inline constexpr UINT IDC_DEFAULT_INVENTORY_REASON = 41781;
inline constexpr UINT IDC_DEFAULT_STORAGE = 41782;
inline constexpr UINT IDC_DEFAULT_PRINT_CONTRACT = 41783;
inline constexpr UINT IDC_DEFAULT_SELL_REASON = 41784;

// Contract header and lines.
inline constexpr UINT IDC_CONTRATTI_COMP_NAME = 41785;
inline constexpr UINT IDC_CONTRATTI_CONTRACT_NO = 41786;
inline constexpr UINT IDC_CONTRATTI_CONTRACT_DATE = 41787;
inline constexpr UINT IDC_CONTRATTI_CUSTOMER = 41788;
inline constexpr UINT IDC_CONTRATTI_DOC_NO = 41789;
inline constexpr UINT IDC_CONTRATTI_EXPIRATION_DATE = 41790;
inline constexpr UINT IDC_CONTRATTI_RETURN_DATE = 41791;
inline constexpr UINT IDC_CONTRATTI_TABBER = 41792;
// The grid of the contract's lines. The RIGA numbers are its columns: a cell is reached by the
// grid's number, a row index and the column's number.
inline constexpr UINT IDC_CONTRATTI_DETAIL = 41793;
inline constexpr UINT IDC_CONTRATTI_DOC_DATE = 41794;
inline constexpr UINT IDC_CONTRATTI_TOTAL = 41795;
inline constexpr UINT IDC_CONTRATTI_RIGA_LINE = 41796;
inline constexpr UINT IDC_CONTRATTI_RIGA_ITEM = 41797;
inline constexpr UINT IDC_CONTRATTI_RIGA_DESCRIPTION = 41798;
inline constexpr UINT IDC_CONTRATTI_RIGA_QTY = 41799;
inline constexpr UINT IDC_CONTRATTI_RIGA_ID_NUMBER = 41800;
inline constexpr UINT IDC_CONTRATTI_RIGA_UOM = 41801;
inline constexpr UINT IDC_CONTRATTI_IS_RENDERED = 41802;
inline constexpr UINT IDC_CONTRATTI_IS_DISABLED = 41803;
inline constexpr UINT IDC_CONTRATTI_NOTES = 41804;
inline constexpr UINT IDC_CONTRATTI_RIGA_UNIT_VALUE = 41805;
// An amount typed in this column reaches the contract's total at the next item chosen or at the
// save, not at once.
inline constexpr UINT IDC_CONTRATTI_RIGA_AMOUNT = 41806;
inline constexpr UINT IDC_CONTRATTI_RIGA_RETURN_DATE = 41807;

// Installed plants: header.
inline constexpr UINT IDC_IMPIANTI_CUSTOMER = 41808;
inline constexpr UINT IDC_IMPIANTI_BRANCH = 41809;
inline constexpr UINT IDC_IMPIANTI_NOTES = 41810;
inline constexpr UINT IDC_IMPIANTI_TABBER = 41811;
inline constexpr UINT IDC_IMPIANTI_COMP_NAME = 41812;
inline constexpr UINT IDC_IMPIANTI_BRANCH_DESCRI = 41813;

// Movements.
inline constexpr UINT IDC_MOVIMENTI = 41814;
inline constexpr UINT IDC_MOV_ITEM = 41815;
inline constexpr UINT IDC_MOV_PLANT_DATE = 41816;
inline constexpr UINT IDC_MOV_ACTION = 41817;
inline constexpr UINT IDC_MOV_ENTRY_NOTES = 41818;
inline constexpr UINT IDC_MOV_IS_RENDERED = 41819;
// The movements leave their first run here, since 41820 to 41828 are the interventions' numbers.
inline constexpr UINT IDC_MOV_QTY = 41829;
inline constexpr UINT IDC_MOV_DESCRIPTION = 41830;
inline constexpr UINT IDC_MOV_ID_NUMBER = 41831;
// This number and 41863 stand apart from the other movement columns, among those of the
// interventions and the closing periods.
inline constexpr UINT IDC_MOV_NOTES = 41855;
inline constexpr UINT IDC_MOV_SELL_NOTES = 41863;

// Interventions.
inline constexpr UINT IDC_INTERVENTI = 41820;
inline constexpr UINT IDC_INT_ITEM = 41821;
inline constexpr UINT IDC_INT_DESCRIPTION = 41822;
inline constexpr UINT IDC_INT_ID_NUMBER = 41823;
inline constexpr UINT IDC_INT_TECHNICIAN = 41824;
// The ending hour has the lower number of the two, 41825 against 41826, so the order of the
// numbers says nothing about the order of the hours.
inline constexpr UINT IDC_INT_ENDING_HOUR = 41825;
inline constexpr UINT IDC_INT_STARTING_HOUR = 41826;
inline constexpr UINT IDC_INT_DATE = 41827;
inline constexpr UINT IDC_INT_INTERVENTION = 41828;
// 41836 falls between the products' numbers, just after their grid at 41835.
inline constexpr UINT IDC_INT_DESCRI_INTERVENTION = 41836;
inline constexpr UINT IDC_INT_DESCRI_TECHNICIAN = 41851;
inline constexpr UINT IDC_INT_IS_EXECUTED = 41852;
inline constexpr UINT IDC_INT_IS_CANCELLED = 41853;
inline constexpr UINT IDC_INT_NOTES = 41854;
inline constexpr UINT IDC_INT_IS_EXPIRED = 41856;
inline constexpr UINT IDC_INT_STRAORDINARIO = 41864;
inline constexpr UINT IDC_INT_EXE_DATE = 41865;
inline constexpr UINT IDC_INT_INTERVENTION_ID = 41866;

// Products.
inline constexpr UINT IDC_PRODOTTI = 41835;
// The columns 41832 to 41834 come before their own grid's number, 41835, so a column can't be told
// by being above its grid.
inline constexpr UINT IDC_PROD_ID_NUMBER = 41832;
inline constexpr UINT IDC_PROD_PRODUCT1 = 41833;
inline constexpr UINT IDC_PROD_INSTALLATION_DATE = 41834;
inline constexpr UINT IDC_PROD_MAINTENANCE = 41837;
inline constexpr UINT IDC_PROD_ITEM = 41838;
inline constexpr UINT IDC_PROD_DESCRIPTION = 41839;
// Product2 .. Product12.
inline constexpr UINT IDC_PROD_PRODUCT2 = 41840;
inline constexpr UINT IDC_PROD_CESSATION_DATE = 41857;

// Closing periods.
inline constexpr UINT IDC_SEDI_RIGHE = 41858;
inline constexpr UINT IDC_SEDI_LINE = 41859;
inline constexpr UINT IDC_SEDI_STARTING_DAY = 41860;
inline constexpr UINT IDC_SEDI_ENDING_DAY = 41861;
inline constexpr UINT IDC_SEDI_NOTES = 41862;

// Intervention types.
inline constexpr UINT IDC_INTERVENTI_CODE = 41867;
inline constexpr UINT IDC_INTERVENTI_DESCRIPTION = 41868;
inline constexpr UINT IDC_INTERVENTI_TECHNICIAN = 41869;
inline constexpr UINT IDC_INTERVENTI_TECHNICIAN_NAME = 41870;

// Technicians.
inline constexpr UINT IDC_TECNICI_TECHNICIAN = 41871;
inline constexpr UINT IDC_TECNICI_NAME = 41872;
inline constexpr UINT IDC_TECNICI_NOTES = 41873;
inline constexpr UINT IDC_TECNICI_ADDRESS = 41874;
inline constexpr UINT IDC_TECNICI_CITY = 41875;
inline constexpr UINT IDC_TECNICI_COUNTY = 41876;
inline constexpr UINT IDC_TECNICI_ZIP_CODE = 41877;
inline constexpr UINT IDC_TECNICI_COUNTRY = 41878;
inline constexpr UINT IDC_TECNICI_TELEPHONE1 = 41879;
inline constexpr UINT IDC_TECNICI_TELEPHONE2 = 41880;
// 41881 is not used in this list: the second telephone is 41880 and the fax 41882.
inline constexpr UINT IDC_TECNICI_FAX = 41882;
inline constexpr UINT IDC_TECNICI_TABBER = 41883;
inline constexpr UINT IDC_TECHNICIAN_COSTS = 41884;
inline constexpr UINT IDC_COSTS_STARTING_DATE = 41885;
inline constexpr UINT IDC_COSTS_ENDING_DATE = 41886;
inline constexpr UINT IDC_COSTS_ORDINARY = 41887;
// The highest control number in the list; 41889 is the first one above it.
inline constexpr UINT IDC_COSTS_STRAORDINARY = 41888;

}  // namespace lendforms
