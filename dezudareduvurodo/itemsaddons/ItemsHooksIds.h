#pragma once
// Dialogs and controls of the item-supplier plan tabs, of their previous-year view and of the
// net costs shown on the host's item, lot and supplier forms.
#include "tbgenlib/WinDefs.h"

namespace tradeitemshooks {

constexpr UINT IDD_ITEM_SUPP_DISCOUNTS = 28240;
constexpr UINT IDD_ITEM_SUPP_ADMIN_DISCOUNTS = 28241;
constexpr UINT IDD_ITEM_SUPP_COMM_DISCOUNTS = 28242;
constexpr UINT IDD_ITEM_SUPP_PRECEDENTE = 28243;

constexpr UINT IDC_ITEM_SUPP_DISCOUNTS_BODY = 42002;
constexpr UINT IDC_ITEM_SUPP_ADMIN_DISCOUNTS_BODY = 42003;
constexpr UINT IDC_ITEM_SUPP_COMM_DISCOUNTS_BODY = 42004;
constexpr UINT IDC_ITEM_SUPP_ADMIN_PREVIOUS_YEAR = 42023;
constexpr UINT IDC_ITEM_SUPP_COMM_PREVIOUS_YEAR = 42024;
constexpr UINT IDC_ITEM_SUPP_PREVIOUS_YEAR = 42025;
constexpr UINT IDC_ITEM_SUPP_PRECEDENTE_BODY = 42026;
constexpr UINT IDC_ITEM_SUPP_PRECEDENTE_CAPTION = 42027;
constexpr UINT IDC_ITEM_SUPP_COPY_DISCOUNTS = 42030;
constexpr UINT IDC_ITEM_SUPP_PREV_DESCRIPTION = 42031;
constexpr UINT IDC_ITEM_SUPP_PREV_DISCOUNT_TYPE = 42032;
constexpr UINT IDC_ITEM_SUPP_PREV_DISCOUNT_VALUE = 42033;
constexpr UINT IDC_LAST_COST_NET_STATIC = 42034;
constexpr UINT IDC_LAST_COST_NET = 42035;

}  // namespace tradeitemshooks

namespace tradeitemshooks {

// The item's net costs on the host's fiscal-data tab.
constexpr UINT IDC_ITEM_LAST_COST_NET_STATIC = 41990;
constexpr UINT IDC_ITEM_LAST_COST_NET = 41991;
constexpr UINT IDC_ITEM_NEXT_LAST_COST_NET_STATIC = 41992;
constexpr UINT IDC_ITEM_NEXT_LAST_COST_NET = 41993;
constexpr UINT IDC_ITEM_AVERAGE_COST_NET_STATIC = 41994;
constexpr UINT IDC_ITEM_AVERAGE_COST_NET = 41995;
// The lot's net costs in the lots grid and on the quick lot entry.
constexpr UINT IDC_LOTS_COST_NET = 41996;
constexpr UINT IDC_LOTS_COST_NET_NET = 41997;
constexpr UINT IDC_FLY_COST_NET_STATIC = 41998;
constexpr UINT IDC_FLY_COST_NET = 41999;
constexpr UINT IDC_FLY_COST_NET_NET_STATIC = 42000;
constexpr UINT IDC_FLY_COST_NET_NET = 42001;

}  // namespace tradeitemshooks
