#pragma once
// TradeParts' functions called by name, in their exported C form, for the host's report
// engine and web services. Each runs the body registered under the same name, on the UI
// thread; dates cross as text ("YYYY-MM-DD"), booleans as one byte. A failure answers null or
// 0 with its text in TbGetLastError.
#include "tbgeneric/Export.h"
#include "tbwoormviewer/FunctionWrapper.h"
#include "tbwoormviewer/TbString.h"

extern "C" {
// Discount strings: new strings the caller frees (TbStringFree).
TB_EXPORT TbString __CommercialPlan_ItemSuppDiscounts(TbWindow window, TbString date,
                                                      TbString supplier, TbString item) noexcept;
TB_EXPORT TbString __CommercialPlan_ItemSuppAdminDiscounts(TbWindow window, TbString date,
                                                           TbString supplier,
                                                           TbString item) noexcept;
TB_EXPORT TbString __CommercialPlan_ItemCommercialDiscounts(TbWindow window, TbString date,
                                                            TbString supplier,
                                                            TbString item) noexcept;
TB_EXPORT TbString __CommercialPlan_SuppCommercialDiscounts(TbWindow window, TbString date,
                                                            TbString supplier) noexcept;
TB_EXPORT double __CommercialPlan_CalculateDiscountAmount(TbWindow window, TbString discounts,
                                                          double amount, bool cascade) noexcept;
TB_EXPORT double __CommercialPlan_CalculateLastCost(TbWindow window, TbString item, TbString date,
                                                    bool netNet) noexcept;
TB_EXPORT double __CommercialPlan_CalculateAverageCost(TbWindow window, TbString item,
                                                       TbString date, bool netNet) noexcept;
}
