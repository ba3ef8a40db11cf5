/*
 * Names as compile-time constants the numbers by which the documents' dialogs and the controls on
 * them are found. Dialogs run from 28271 to 28280 and controls from 42254 to 42321, in both cases
 * without a gap or a repeat, though the order here follows the screens and not the numbers. A
 * number inserted in the middle would therefore collide with an existing one. Being inline
 * constants, they can be included in many sources without duplicate definitions.
 */
#pragma once
// Dialog and control ids of the purchase side's documents.
#include "tbgenlib/WinDefs.h"

namespace cratesforms {

// Purchase parameters.
inline constexpr UINT IDD_VODEZAZEDUVAZ_DEFAULT = 28278;
// The parameters' pages are dialogs of their own, and their ids are not consecutive: 28277, 28279
// and 28280, with the outer dialog's 28278 between them.
inline constexpr UINT IDC_VODEZAZEDUVAZ_DEFAULT_TABBER = 42317;
inline constexpr UINT IDD_DEFAULT_PRINCIPALI = 28277;
inline constexpr UINT IDD_DEFAULT_CAUZIONI = 28279;
inline constexpr UINT IDD_DEFAULT_MAGAZZINO = 28280;
// "Principale"
inline constexpr UINT IDC_BASE_UOM_MOVIMENT = 42302;
inline constexpr UINT IDC_PACKS_UOM_MOVIMENT = 42303;
// The three contexts are 42288, 42289 and 42291. 42290 is pallet management, so a loop or range
// over the contexts would also catch that box.
inline constexpr UINT IDC_CONTEXT_DELIVERY = 42288;
inline constexpr UINT IDC_CONTEXT_RETURN = 42289;
inline constexpr UINT IDC_CONTEXT_ONE_WAY = 42291;
inline constexpr UINT IDC_INDIPENDENT_EMPTY = 42318;
inline constexpr UINT IDC_PALLET_MANAGEMENT = 42290;
inline constexpr UINT IDC_DISABLE_IMPORT_MSG = 42301;
inline constexpr UINT IDC_RETURN_EMPTY = 42279;
// A description's id cannot be computed from its field's. Here it is one higher, but the deposit
// item pairs 42282 with 42299, and the duty template pairs 42319 with the lower 42281.
inline constexpr UINT IDC_RETURN_EMPTY_DESCRIPTION = 42280;
// "Cauzioni/Accisa"
inline constexpr UINT IDC_DISABLE_DEPOSIT = 42292;
inline constexpr UINT IDC_PRINT_DEPOSIT_LINE = 42294;
inline constexpr UINT IDC_DEPOSIT_STATISTICS = 42295;
inline constexpr UINT IDC_AUTOMATIC_DEPOSIT = 42297;
inline constexpr UINT IDC_DISABLE_MSG_DEPOSIT = 42293;
inline constexpr UINT IDC_CALC_DEPOSIT_STAMPS = 42296;
inline constexpr UINT IDC_DEPOSIT_ITEM = 42282;
inline constexpr UINT IDC_DEPOSIT_ITEM_DESCRIPTION = 42299;
inline constexpr UINT IDC_DEPOSIT_STAMPS_CHARGES = 42283;
inline constexpr UINT IDC_CREDIT_AMOUNT = 42284;
inline constexpr UINT IDC_DEBIT_AMOUNT = 42285;
inline constexpr UINT IDC_OFFSET_STAMPS = 42286;
inline constexpr UINT IDC_OFFSET_STAMPS_DESCRIPTION = 42298;
inline constexpr UINT IDC_EDIT_INLAND_DUTY = 42321;
inline constexpr UINT IDC_DISABLE_INLAND_DUTY = 42320;
inline constexpr UINT IDC_INLAND_DUTY_ITEM = 42287;
inline constexpr UINT IDC_INLAND_DUTY_ITEM_DESCRIPTION = 42300;
inline constexpr UINT IDC_INLAND_DUTY_TEMPLATE = 42319;
inline constexpr UINT IDC_INLAND_DUTY_TEMPLATE_DESCRIPTION = 42281;
// "Magazzino"
inline constexpr UINT IDC_DELIVERY_REASON = 42311;
inline constexpr UINT IDC_DELIVERY_REASON_DESCRIPTION = 42306;
inline constexpr UINT IDC_RETURN_REASON = 42312;
inline constexpr UINT IDC_RETURN_REASON_DESCRIPTION = 42307;
inline constexpr UINT IDC_ONE_WAY_REASON = 42314;
inline constexpr UINT IDC_ONE_WAY_REASON_DESCRIPTION = 42308;
inline constexpr UINT IDC_INVENTORY_REASON = 42305;
inline constexpr UINT IDC_INVENTORY_REASON_DESCRIPTION = 42309;
inline constexpr UINT IDC_EMPTY_STORAGE = 42304;
inline constexpr UINT IDC_EMPTY_STORAGE_DESCRIPTION = 42310;
inline constexpr UINT IDC_BASE_PRICE_DELIVERY = 42316;
inline constexpr UINT IDC_DEPOSIT_DELIVERY = 42315;
inline constexpr UINT IDC_MARKET_LIST_DELIVERY = 42313;

// Bills of empties.
inline constexpr UINT IDD_DISTINTE = 28271;
// Page of IDC_DISTINTA_TABBER. The tab is activated by this dialog id, and the lines' grid is
// reached after that.
inline constexpr UINT IDD_DISTINTE_RIGHE = 28272;
inline constexpr UINT IDC_DISTINTA_BOM = 42254;
inline constexpr UINT IDC_DISTINTA_DESCRIPTION = 42255;
inline constexpr UINT IDC_DISTINTA_SUPPLIER = 42268;
inline constexpr UINT IDC_DISTINTA_COMPANY_NAME = 42269;
// This value and the next are the bill's totals, the sums of the two line amounts in the grid.
inline constexpr UINT IDC_DISTINTA_MARKET_LIST_VALUE = 42256;
inline constexpr UINT IDC_DISTINTA_DEPOSIT_VALUE = 42257;
inline constexpr UINT IDC_DISTINTA_TABBER = 42258;
inline constexpr UINT IDC_DISTINTA_RIGHE = 42259;
// From here on the ids name columns of the grid: a cell is addressed by its row index together
// with one of them.
inline constexpr UINT IDC_RIGA_EMPTY = 42260;
inline constexpr UINT IDC_RIGA_QTY = 42261;
inline constexpr UINT IDC_RIGA_MARKET_LIST_VALUE = 42262;
inline constexpr UINT IDC_RIGA_DEPOSIT_VALUE = 42263;
inline constexpr UINT IDC_RIGA_MARKET_LIST_AMOUNT = 42264;
inline constexpr UINT IDC_RIGA_DEPOSIT_AMOUNT = 42265;
inline constexpr UINT IDC_RIGA_ONE_WAY = 42266;
inline constexpr UINT IDC_RIGA_IS_DEPOSIT = 42267;

// Excise code tables.
inline constexpr UINT IDD_DOCUMENTI_VERBALI = 28273;
inline constexpr UINT IDC_VERBAL_DOC = 42270;
inline constexpr UINT IDC_VERBAL_DESCRIPTION = 42271;
inline constexpr UINT IDD_TAGLI_CONTRASSEGNI = 28274;
inline constexpr UINT IDC_CUT_PRICE = 42272;
inline constexpr UINT IDC_CUT_CODE = 42273;
inline constexpr UINT IDC_CUT_DESCRIPTION = 42274;
inline constexpr UINT IDD_TIPI_CONTRASSEGNI = 28275;
inline constexpr UINT IDC_TYPE_CODE = 42275;
inline constexpr UINT IDC_TYPE_DESCRIPTION = 42276;
inline constexpr UINT IDD_TRIBUTI = 28276;
inline constexpr UINT IDC_TRIBUTE = 42277;
inline constexpr UINT IDC_TRIBUTE_DESCRIPTION = 42278;

}  // namespace cratesforms
