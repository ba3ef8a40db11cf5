/*
 * Gathers the dialog and control ids that the return's discount tab, grid columns and pop-up share
 * with the code that links them. The numbers have to agree with the dialog resources and with the
 * messages sent by the host's controls. The structures at the end hand the same ids in groups to
 * the shared tradeparts code.
 */
#pragma once
#include "dezudareduvurodo/components/PlanDiscountControls.h"
#include "erp/sales/DReturnToSupplier.h"
#include "tbgenlib/WinDefs.h"

namespace tradesaleshooks {

constexpr UINT IDD_ADMIN_DISCOUNT = 28249;
constexpr UINT IDC_IS_INVOICE = 42081, IDC_IS_CREDIT_NOTE = 42082, IDC_CREDIT_NOTE_DISCOUNT = 42083,
               IDC_SECOND_INVOICE_DISCOUNT = 42084;
constexpr UINT IDC_INVOICE_DISCOUNT = 42075, IDC_ADMIN_DISCOUNT = 42076,
               IDC_COMMERCIAL_DISCOUNT = 42077, IDC_INVOICE_DISCOUNT_AMOUNT = 42078,
               IDC_ADMIN_DISCOUNT_AMOUNT = 42079, IDC_COMM_DISCOUNT_AMOUNT = 42080;
// Taken from the host's constant, so it follows the host if that id changes.
constexpr UINT IDC_RECALCULATION = erp::ids::ReturnToSupplierRecalculation;
// Sent when bills of lading were loaded into the return.
constexpr UINT IDC_BILLS_LOADED = 28297;
// The return line's supplier, item and sale type controls (grid columns and their twins).
constexpr UINT IDC_SUPPLIER = 16123, IDC_ITEM = 16169, IDC_ITEM_DETAIL = 16172,
               IDC_SALE_TYPE = 16028, IDC_SALE_TYPE_DETAIL = 16277;
// The pop-up of one string.
constexpr UINT IDD_SALE_DOC_DISCOUNTS = 28248;
constexpr UINT IDC_POPUP_TITLE = 42074, IDC_POPUP_STRING = 42070, IDC_POPUP_ITEM = 42071,
               IDC_POPUP_ROWS = 42069, IDC_UPDATE_DISCOUNT = 42068, IDC_POPUP_TYPE = 42072,
               IDC_POPUP_VALUE = 42073;

constexpr tradeparts::AdminDiscountIds kAdminDiscountIds{
    IDC_IS_INVOICE, IDC_IS_CREDIT_NOTE, IDC_CREDIT_NOTE_DISCOUNT, IDC_SECOND_INVOICE_DISCOUNT};
// The order counts: the three strings come first, then their three amounts, each time as invoice,
// administrative, commercial. All are plain UINT values, so a swap would still compile.
constexpr tradeparts::PlanDiscountColumnIds kPlanColumns{
    IDC_INVOICE_DISCOUNT,        IDC_ADMIN_DISCOUNT,        IDC_COMMERCIAL_DISCOUNT,
    IDC_INVOICE_DISCOUNT_AMOUNT, IDC_ADMIN_DISCOUNT_AMOUNT, IDC_COMM_DISCOUNT_AMOUNT};
constexpr tradeparts::PopupIds kPopupIds{IDC_POPUP_TYPE, IDC_POPUP_VALUE, IDC_UPDATE_DISCOUNT,
                                         IDC_POPUP_TITLE};

}  // namespace tradesaleshooks
