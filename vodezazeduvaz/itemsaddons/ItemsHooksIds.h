#pragma once
// Dialog and control ids of the purchase side's item and item-supplier tabs, and the host's
// ids they use.
#include "tbgenlib/WinDefs.h"

namespace cratesitemshooks {

// The item's excise tab.
inline constexpr UINT IDD_ARTICOLI_ACCISA = 28281;
inline constexpr UINT IDC_ACC_EXPORT = 42322, IDC_ACC_NOMENCLATURE = 42323,
                      IDC_ACC_TELE_ACCISE_GROUP = 42324, IDC_ACC_TRANSPORT = 42325,
                      IDC_ACC_IS_INLAND_DUTY = 42326, IDC_ACC_INLAND_DUTY_TYPE = 42327,
                      IDC_ACC_INLAND_DUTY_AMOUNT = 42328, IDC_ACC_MARK_STATE = 42329,
                      IDC_ACC_CONAI = 42330, IDC_ACC_HECTOLITERS = 42331, IDC_ACC_DEGREE = 42332,
                      IDC_ACC_IF_SHARE = 42333, IDC_ACC_STORE_TYPE = 42334,
                      IDC_ACC_STRIP_TYPE = 42335, IDC_ACC_STRIP_CUT = 42336,
                      IDC_ACC_STRIP_TYPE_DESCRIPTION = 42337, IDC_ACC_STRIP_CUT_DESCRIPTION = 42338,
                      IDC_ACC_TRIBUTE_DESCRIPTION = 42339, IDC_ACC_TRIBUTE_CHARGES = 42340;
// The pallet receipt unit on the host's units-of-measure tab.
inline constexpr UINT IDC_PALLET_RECEIPT = 42352, IDC_PALLET_RECEIPT_STATIC = 42353;

// The item-supplier tabs.
inline constexpr UINT IDD_ANAGRAFICA_VUOTI_ACQ = 28282;
inline constexpr UINT IDD_ASSOCIAZIONE_VUOTI = 28283;
inline constexpr UINT IDC_ACQ_IS_EMPTY = 42341, IDC_ACQ_MARKET_LIST_VALUE = 42342,
                      IDC_ACQ_DEPOSIT_VALUE = 42343, IDC_ACQ_IS_ONE_WAY = 42344,
                      IDC_ACQ_IS_DEPOSIT = 42345, IDC_ACQ_IS_PALLET = 42347, IDC_ACQ_IS_BOM = 42349;
inline constexpr UINT IDC_ASSOCIAZIONE_GRID = 42346, IDC_ASS_UOM = 42348, IDC_ASS_EMPTY = 42350,
                      IDC_ASS_DESCRIPTION = 42351, IDC_ASS_IS_PALLET = 42354;

// The host's arguments of the tab registrations on the item and item-supplier tabs.
inline constexpr int kItemsTabOption = 5173;
inline constexpr int kItemSuppliersTabOption = 5194;

}  // namespace cratesitemshooks
