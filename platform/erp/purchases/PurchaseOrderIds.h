#pragma once
// The purchase order's window ids and its kind of referenced document.
#include "tbgeneric/DataEnum.h"
#include "tbgenlib/WinDefs.h"

namespace erp::purchase_order_ids {

// Purchase orders as referenced documents (enumeration 102); also their numbering's kind.
inline constexpr DWORD ReferencePurchaseOrder = DataEnum::MakeValue(102, 15);

inline constexpr UINT IDC_PO_ID = 11378, IDC_PO_NUMBER = 11379, IDC_PO_DATE = 11380;
inline constexpr UINT IDC_PO_SUPPLIER = 11381, IDC_PO_TAXABLE_AMOUNT = 11382;
inline constexpr UINT IDC_PO_TAB_MANAGER = 11376;
inline constexpr UINT IDD_PO_LINES_TAB = 5416;
inline constexpr UINT IDC_PO_LINES = 40767;
inline constexpr UINT IDC_PO_LINE = 11360, IDC_PO_LINE_TYPE = 11362, IDC_PO_DESCRIPTION = 11363,
                      IDC_PO_AMOUNT = 11364, IDC_PO_LINE_SUPPLIER = 11366;
inline constexpr UINT IDC_PO_ITEM = 11591, IDC_PO_QTY = 11361, IDC_PO_UOM = 11390,
                      IDC_PO_PACKS = 11551, IDC_PO_PACKS_UOM = 11329;
inline constexpr UINT IDC_PO_UNIT_VALUE = 11395, IDC_PO_DISCOUNT = 11371;
// The line's type of purchase; the item and the type have a twin on the line's detail form.
inline constexpr UINT IDC_PO_TYPE = 11365, IDC_PO_TYPE_DETAIL = 11402, IDC_PO_ITEM_DETAIL = 11590;
// The frame's recalculation of the lines, which libraries handle.
inline constexpr UINT IDC_PO_RECALCULATION = 35236;

}  // namespace erp::purchase_order_ids
