/*
 * Holds the control and dialog numbers of the plan's purchase screens and groups them into the
 * structures the shared plan components take. The control numbers declared here run from 42051 to
 * 42067 without a repeat, so a new one must lie outside that range.
 */
#pragma once
#include "dezudareduvurodo/components/PlanDiscountControls.h"
#include "erp/purchases/PurchasesControlIds.h"
#include "tbgenlib/WinDefs.h"

namespace tradepurchaseshooks {

constexpr UINT IDD_ADMIN_DISCOUNT = 28246;
constexpr UINT IDC_CREDIT_NOTE_DISCOUNT = 42051, IDC_SECOND_INVOICE_DISCOUNT = 42052,
               IDC_IS_INVOICE = 42063, IDC_IS_CREDIT_NOTE = 42064;
constexpr UINT IDC_INVOICE_DISCOUNT = 42059, IDC_ADMIN_DISCOUNT = 42060,
               IDC_COMMERCIAL_DISCOUNT = 42061, IDC_INVOICE_DISCOUNT_AMOUNT = 42065,
               IDC_ADMIN_DISCOUNT_AMOUNT = 42066, IDC_COMM_DISCOUNT_AMOUNT = 42067;
// Taken from the host's own constant, so it follows that control if its number changes.
constexpr UINT IDC_RECALCULATION = erp::purchases_ids::IDC_PD_RECALCULATION;
// The pop-up of one string.
constexpr UINT IDD_PURCHASE_DISCOUNTS = 28247;
constexpr UINT IDC_POPUP_TITLE = 42062, IDC_POPUP_STRING = 42055, IDC_POPUP_ITEM = 42056,
               IDC_POPUP_ROWS = 42054, IDC_UPDATE_DISCOUNT = 42053, IDC_POPUP_TYPE = 42057,
               IDC_POPUP_VALUE = 42058;

// These structures are filled by position and the ids share one type, so two swapped entries would
// still compile and wire the wrong controls.
constexpr tradeparts::AdminDiscountIds kAdminDiscountIds{
    IDC_IS_INVOICE, IDC_IS_CREDIT_NOTE, IDC_CREDIT_NOTE_DISCOUNT, IDC_SECOND_INVOICE_DISCOUNT};
constexpr tradeparts::PlanDiscountColumnIds kPlanColumns{
    IDC_INVOICE_DISCOUNT,        IDC_ADMIN_DISCOUNT,        IDC_COMMERCIAL_DISCOUNT,
    IDC_INVOICE_DISCOUNT_AMOUNT, IDC_ADMIN_DISCOUNT_AMOUNT, IDC_COMM_DISCOUNT_AMOUNT};
constexpr tradeparts::PopupIds kPopupIds{IDC_POPUP_TYPE, IDC_POPUP_VALUE, IDC_UPDATE_DISCOUNT,
                                         IDC_POPUP_TITLE};

}  // namespace tradepurchaseshooks
