#pragma once
// Ids of the host purchase documents' windows: those the libraries attach to (the tab
// manager, its tabs, the lines grid, the line and header controls their command maps name)
// and those the stand-in chose for the rest (from 10700).
#include "tbgenlib/WinDefs.h"

namespace erp::purchases_ids {

inline constexpr UINT IDD_PURCHASE_DOC = 10700;
// Header.
inline constexpr UINT IDC_PD_ID = 10701, IDC_PD_DOCNO = 10702, IDC_PD_DATE = 10703;
inline constexpr UINT IDC_PD_SUPPLIER = 12757;
// The document's inventory reason.
inline constexpr UINT IDC_PD_REASON = 12624;
// Posting: the date, the accounting template, the payables' switch, and the ids of what the
// document posted (shown, not typed).
inline constexpr UINT IDC_PD_POSTING_DATE = 10704, IDC_PD_ACC_TPL = 10705,
                      IDC_PD_NO_PAYABLES = 10706, IDC_PD_JOURNAL_ENTRY = 10707,
                      IDC_PD_PAYABLES = 10708, IDC_PD_INV_ENTRY = 10709;
// The currency and its exchange rate, the protocol number, the job, the salesperson and area.
inline constexpr UINT IDC_PD_CURRENCY = 10720, IDC_PD_FIXING_DATE = 10721,
                      IDC_PD_FIXING_IS_MANUAL = 10722, IDC_PD_FIXING = 10723, IDC_PD_LOG_NO = 10724,
                      IDC_PD_JOB = 10725, IDC_PD_SALESPERSON = 10726, IDC_PD_AREA = 10727;
// The tab manager "CPurchaseDocTabManager": the lines tab, then a host tab the stand-in does
// not model.
inline constexpr UINT IDC_PD_TAB_MANAGER = 13106;
inline constexpr UINT IDD_PD_LINES_TAB = 5575;
inline constexpr UINT IDD_PD_OTHER_TAB = 5574;
// The shipping tab: the supplier's branch the goods came from.
inline constexpr UINT IDD_PD_SHIPPING_TAB = 5576;
inline constexpr UINT IDC_PD_BRANCH = 10730;
// The lines grid and its columns.
inline constexpr UINT IDC_PD_LINES = 41119;
inline constexpr UINT IDC_PD_LINE = 10710, IDC_PD_AMOUNT = 10715, IDC_PD_LINE_TYPE = 10716,
                      IDC_PD_DESCRIPTION = 10717;
inline constexpr UINT IDC_PD_ITEM = 12622, IDC_PD_QTY = 12680, IDC_PD_UOM = 12886,
                      IDC_PD_UNIT_VALUE = 12697, IDC_PD_DISCOUNT = 12673;
// The line's type of purchase (enumeration 56).
inline constexpr UINT IDC_PD_TYPE = 12671;
// The item's and the type's twins on the line's detail form, which the stand-in does not show:
// libraries listen to both.
inline constexpr UINT IDC_PD_ITEM_DETAIL = 12623, IDC_PD_TYPE_DETAIL = 12871;
// The inventory lot the goods arrive in.
inline constexpr UINT IDC_PD_LOT = 10718;
// The ledger account of the line.
inline constexpr UINT IDC_PD_ACCOUNT = 10719;
// The frame's recalculation of the lines, which libraries handle.
inline constexpr UINT IDC_PD_RECALCULATION = 35236;
// The packs columns of a bill of lading's own grid.
inline constexpr UINT IDC_PD_PACKS_UOM = 12866, IDC_PD_PACKS = 12669;

}  // namespace erp::purchases_ids
