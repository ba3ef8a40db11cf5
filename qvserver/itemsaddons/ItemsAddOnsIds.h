#pragma once
// Resource and control ids of the item hooks' tabs, columns and controls.
#include "tbgenlib/WinDefs.h"

namespace hubitemshooks {

constexpr UINT IDD_ANAGRAFICA_VUOTI = 28164;
constexpr UINT IDD_WINES = 28165;
constexpr UINT IDD_VUOTI_CUSTOMER = 28166;

// The host's tab managers and the tab the units of measure are on.
constexpr UINT IDC_ITEM_CUSTOMERS_TABS = 10462;

constexpr UINT IDC_VUOTI_DEPOSIT_VALUE = 41396, IDC_VUOTI_MARKET_LIST_VALUE = 41397,
               IDC_VUOTI_IS_ONE_WAY = 41398, IDC_VUOTI_IS_DEPOSIT = 41399,
               IDC_VUOTI_IS_EMPTY = 41400, IDC_VUOTI_IS_PALLET = 41401, IDC_VUOTI_IS_BOM = 41402;

constexpr UINT IDC_UOM_EMPTY = 41403, IDC_UOM_DESCRIPTION = 41404, IDC_UOM_IS_PALLET = 41405,
               IDC_PALLET_ISSUE_STATIC = 41406, IDC_PALLET_ISSUE = 41407, IDC_UOM_LAYERS = 41409,
               IDC_UOM_BOTTLE_LAYERS = 41410, IDC_UOM_TMC = 41411;

constexpr UINT IDC_PRICE_LIST_ACCISA = 41408;

// The supplier column of the item's purchase bar codes.
constexpr UINT IDC_BAR_CODE_SUPPLIER = 41433;

constexpr UINT IDC_WINE_IS_RED = 41412, IDC_WINE_IS_WHITE = 41413, IDC_WINE_DENOMINATION = 41414,
               IDC_WINE_CODE = 41415, IDC_WINE_LITERS = 41416, IDC_WINE_REGION = 41417,
               IDC_WINE_COUNTRY = 41418, IDC_WINE_DENOMINATION_DESCRI = 41419,
               IDC_WINE_CODE_DESCRI = 41420, IDC_WINE_ROW_NO = 41421, IDC_WINE_BENCH = 41422,
               IDC_WINE_PLAN_NO = 41423, IDC_WINE_TYPE = 41424, IDC_WINE_SUB_TYPE = 41425;

constexpr UINT IDC_CUST_IS_DEPOSIT = 41425, IDC_CUST_DEPOSIT_VALUE = 41427,
               IDC_CUST_MARKET_LIST_VALUE = 41428, IDC_CUST_IS_ONE_WAY = 41429,
               IDC_CUST_IS_ACTIVE_INFO = 41430;

}  // namespace hubitemshooks
