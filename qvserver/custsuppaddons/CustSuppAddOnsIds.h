#pragma once
// The ids of the customer tab and of the branch columns.
#include "tbgenlib/WinDefs.h"

namespace hubpartieshooks {

constexpr UINT IDD_DOCUMENTI_ATTIVI = 28150;
// Where the tab goes on the host's customer tabs, as the host numbers its positions.
constexpr int IDD_DOCUMENTI_ATTIVI_POSITION = 5144;

constexpr UINT IDC_ACTIVE_DDN = 41246;
constexpr UINT IDC_ACTIVE_ACC_INVOICE = 41247;
constexpr UINT IDC_ACTIVE_RECEIPT = 41248;
constexpr UINT IDC_DEPOSIT_OFFSET = 41243;
constexpr UINT IDC_DEPOSIT_OFFSET_DESCRIPTION = 41244;
constexpr UINT IDC_DISABLE_DEPOSIT = 41245;
constexpr UINT IDC_SUNDAY = 41249;  // to Saturday, 41255
constexpr UINT IDC_DISABLE_BUDGET = 41263;
constexpr UINT IDC_IS_BANDS = 41235;
constexpr UINT IDC_GROSS_PFA = 41236;
constexpr UINT IDC_VEHICLE_TURN = 41238;
constexpr UINT IDC_VEHICLE_TURN_DESCRIPTION = 41239;
constexpr UINT IDC_DELIVERY_DAY = 41240;
constexpr UINT IDC_PART_OF_DAY = 41241;
constexpr UINT IDC_DISTANCE = 41242;
constexpr UINT IDC_MACRO_CANALE = 41265;
constexpr UINT IDC_CANALE = 41266;
constexpr UINT IDC_SUB_CANALE = 41267;

constexpr UINT IDC_BRANCH_STORAGE = 41264;
constexpr UINT IDC_BRANCH_SUNDAY = 41256;  // to Saturday, 41262

}  // namespace hubpartieshooks
