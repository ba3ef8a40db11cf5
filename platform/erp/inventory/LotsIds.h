/*
 * Numbers the dialogs and controls of the two lot documents and names the namespaces their
 * templates are registered under.
 */
#pragma once
// Dialogs and controls of the inventory-lot documents.
#include "tbgenlib/WinDefs.h"

namespace erp::lots_ids {

// The numbers run without a gap up to 7915, and 7910 is already the second dialog, so a new
// control needs one above 7915.
constexpr UINT IDD_LOTS = 7900;
constexpr UINT IDC_LOTS_ITEM = 7901, IDC_LOTS_DESCRIPTION = 7902, IDC_LOTS_GRID = 7903;
constexpr UINT IDC_LOT = 7904, IDC_LOT_DESCRIPTION = 7905, IDC_LOT_DATE = 7906,
               IDC_LOT_EXPIRY = 7907, IDC_LOT_ON_HAND = 7908, IDC_LOT_VALUE = 7909;

constexpr UINT IDD_LOTS_ADD_ON_FLY = 7910;
constexpr UINT IDC_FLY_ITEM = 7911, IDC_FLY_LOT = 7912, IDC_FLY_DESCRIPTION = 7913,
               IDC_FLY_LOT_DATE = 7914, IDC_FLY_EXPIRY = 7915;

}  // namespace erp::lots_ids

namespace erp {
inline constexpr const char* kLotsNamespace = "Document.ERP.Inventory.Documents.Lots";
inline constexpr const char* kLotsAddOnFlyNamespace =
    "Document.ERP.Inventory.Documents.LotsAddOnFly";
}  // namespace erp
