#pragma once
// Ids of the purchase empties grid's windows and commands, and of the columns the purchase
// documents' lines get.
#include "tbgeneric/Types.h"
#include "tbgenlib/WinDefs.h"

namespace cratespurchaseshooks {

// The empties tab and its controls.
inline constexpr UINT IDD_GRIGLIA_VUOTI_ACQ = 28285;
inline constexpr UINT IDC_GRIGLIA_VUOTI_ACQ = 42357;
inline constexpr UINT IDC_TOT_MERCURIALE = 42358;
inline constexpr UINT IDC_TOT_CAUZIONI = 42359;
inline constexpr UINT IDC_IMP_CAUZIONI = 42360;
// The grid's columns.
inline constexpr UINT IDC_ACQ_EMPTY = 42361;
inline constexpr UINT IDC_ACQ_LINE = 42362;
inline constexpr UINT IDC_ACQ_DELIVERED = 42363;
inline constexpr UINT IDC_ACQ_DEPOSIT_VALUE = 42364;
inline constexpr UINT IDC_ACQ_MARKET_VALUE = 42365;
inline constexpr UINT IDC_ACQ_DEPOSIT_AMOUNT = 42366;
inline constexpr UINT IDC_ACQ_MARKET_AMOUNT = 42367;
inline constexpr UINT IDC_ACQ_RETURNED = 42368;
inline constexpr UINT IDC_ACQ_IS_DEPOSIT = 42369;
inline constexpr UINT IDC_ACQ_IS_ONE_WAY = 42370;
inline constexpr UINT IDC_ACQ_DESCRIPTION = 42378;
inline constexpr UINT IDC_ACQ_NOTES = 42390;
inline constexpr UINT IDC_ACQ_MANUAL_DELIVERED = 42392;
inline constexpr UINT IDC_ACQ_MANUAL_RETURNED = 42393;
inline constexpr UINT IDC_ACQ_TOTAL_DELIVERED = 42394;
inline constexpr UINT IDC_ACQ_TOTAL_RETURNED = 42395;
inline constexpr UINT IDC_ACQ_RETURN_DATE = 41194;

// Commands: the tab's buttons, the pallet warning and the import notice.
inline constexpr UINT ID_MOV_CONSEGNA_VUOTI_ACQ = 28288;
inline constexpr UINT ID_MOV_RESO_VUOTI_ACQ = 28289;
inline constexpr UINT ID_DEPOSITO_VUOTI_ACQ = 28292;
inline constexpr UINT ID_PEDANE_ACQ_MESSAGE = 28296;
inline constexpr UINT ID_IMPORT_ACQ_MESSAGE = 28298;
// Sent once the host's loaders copied lines into the document: from purchase orders, from
// bills of lading, from purchase invoices, from several bills of lading at once.
inline constexpr UINT ID_RICALCOLO_ORDINE = 28290, ID_RICALCOLO_BOLLE = 28293,
                      ID_RICALCOLO_FATTURE_ACQ = 28294, ID_RICALCOLO_EVASIONE_MULTIPLA = 28295;
// Sent once the host's form loaded bills of lading into a return to supplier.
inline constexpr UINT ID_RICALCOLO_RETURN_SUPP = 28297;

// The columns the purchase documents' lines get.
inline constexpr UINT IDC_LINE_PACKS_UOM = 12148;
inline constexpr UINT IDC_LINE_NO_OF_PACKS = 12149;
inline constexpr UINT IDC_LINE_INLAND_DUTY = 42379;
inline constexpr UINT IDC_LINE_MARK_STATE = 42380;
inline constexpr UINT IDC_LINE_PURCHASE_PRICE = 42381;
inline constexpr UINT IDC_LINE_NET_GOODS = 42382;
inline constexpr UINT IDC_LINE_PALLET_NO_ACQ = 42383;
inline constexpr UINT IDC_LINE_PALLET_ACQ = 42384;
inline constexpr UINT IDC_LINE_TRANSPORT = 42385;
inline constexpr UINT IDC_LINE_CONAI = 42386;
inline constexpr UINT IDC_LINE_PALLET_AUTO_ACQ = 42388;
inline constexpr UINT IDC_LINE_PACKS_AUTO = 42389;

// Document types kept in the grid that belong to another enumeration than the purchase
// documents': returns to suppliers (102:34) and purchase orders (102:15).
inline constexpr DWORD VUOTI_ACQ_DOCTYPE_RETURN_SUPP = 6684706;
inline constexpr DWORD VUOTI_ACQ_DOCTYPE_PURCHASE_ORDER = 6684687;

}  // namespace cratespurchaseshooks
