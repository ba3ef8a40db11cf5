/*
 * Gives the resource numbers of the order's discount tab, grid columns and pop-up, and packs them
 * into the structures the shared plan code takes. The control numbers run from 42034 to 42050 with
 * no gaps or repeats, so a new one must lie outside that range.
 */
#pragma once
#include "dezudareduvurodo/components/PlanDiscountControls.h"
#include "erp/purchases/DPurchaseOrder.h"
#include "tbgenlib/WinDefs.h"

namespace tradepurchaseordershooks {

constexpr UINT IDD_ADMIN_DISCOUNT = 28245;
constexpr UINT IDC_IS_INVOICE = 42047, IDC_IS_CREDIT_NOTE = 42048, IDC_CREDIT_NOTE_DISCOUNT = 42049,
               IDC_SECOND_INVOICE_DISCOUNT = 42050;
constexpr UINT IDC_INVOICE_DISCOUNT = 42041, IDC_ADMIN_DISCOUNT = 42042,
               IDC_COMMERCIAL_DISCOUNT = 42043, IDC_INVOICE_DISCOUNT_AMOUNT = 42044,
               IDC_ADMIN_DISCOUNT_AMOUNT = 42045, IDC_COMM_DISCOUNT_AMOUNT = 42046;
// The pop-up of one string.
constexpr UINT IDD_PURCHASE_ORD_DISCOUNTS = 28244;
constexpr UINT IDC_POPUP_TITLE = 42040, IDC_POPUP_STRING = 42036, IDC_POPUP_ITEM = 42037,
               IDC_POPUP_ROWS = 42035, IDC_UPDATE_DISCOUNT = 42034, IDC_POPUP_TYPE = 42038,
               IDC_POPUP_VALUE = 42039;

// Filled by position: the order must follow the fields of AdminDiscountIds, since the values share
// one type and a swap would still compile.
constexpr tradeparts::AdminDiscountIds kAdminDiscountIds{
    IDC_IS_INVOICE, IDC_IS_CREDIT_NOTE, IDC_CREDIT_NOTE_DISCOUNT, IDC_SECOND_INVOICE_DISCOUNT};
constexpr tradeparts::PlanDiscountColumnIds kPlanColumns{
    IDC_INVOICE_DISCOUNT,        IDC_ADMIN_DISCOUNT,        IDC_COMMERCIAL_DISCOUNT,
    IDC_INVOICE_DISCOUNT_AMOUNT, IDC_ADMIN_DISCOUNT_AMOUNT, IDC_COMM_DISCOUNT_AMOUNT};
constexpr tradeparts::PopupIds kPopupIds{IDC_POPUP_TYPE, IDC_POPUP_VALUE, IDC_UPDATE_DISCOUNT,
                                         IDC_POPUP_TITLE};

}  // namespace tradepurchaseordershooks
