#pragma once
// HubParts' functions called by name, in their exported C form. Each runs the body
// registered under the same name, so a call by name and a direct call run the same code.
#include "tbgeneric/Export.h"
#include "tbges/ContextHandle.h"
#include "tbwoormviewer/FunctionWrapper.h"
#include "tbwoormviewer/TbString.h"

extern "C" {
// The empties grid's report functions on a host document (its context handle): one report row
// per call, 1-based, FALSE past the last row. A document without an empties grid answers as a
// grid without rows: FALSE and the empty date, its arguments written back as they came.
TB_EXPORT bool __CDGrigliaVuoti_RapportoVuoti(TbWindow window, TbHandle document, int row,
                                              TbString* container, double* delivered,
                                              double* returned, double* balance,
                                              double* depositValue,
                                              double* marketListValue) noexcept;
TB_EXPORT bool __CDGrigliaVuoti_RapportoVuotiPlus(TbWindow window, TbHandle document, int row,
                                                  TbString* container, TbString* description,
                                                  double* delivered, double* returned,
                                                  double* balance, double* depositValue,
                                                  double* marketListValue) noexcept;
// A new string the caller frees (TbStringFree); null on failure.
TB_EXPORT TbString __CDGrigliaVuoti_RitornaDataRiferimento(TbWindow window,
                                                           TbHandle document) noexcept;
TB_EXPORT bool __CDGrigliaVuoti_RapportoVuotiInStorageCustomer(
    TbWindow window, TbHandle document, int row, TbString* container, TbString* description,
    double* inventory, double* delivered, double* returned, double* balance) noexcept;
TB_EXPORT bool __CDGrigliaVuoti_RapportoVuotiConStorico(
    TbWindow window, TbHandle document, int row, TbString* container, TbString* description,
    double* inventory, double* delivered, double* returned, double* docDelivered,
    double* docReturned, double* balance, double* depositValue, double* marketListValue) noexcept;
TB_EXPORT bool __CDGrigliaVuoti_DoPrintPDF(TbWindow window, TbHandle document) noexcept;
// Out: unit value, discount formula, net price and amount; date, customer and item in and out.
TB_EXPORT bool __OnReturnNetPrice(TbWindow window, TbString* date, TbString* customer,
                                  TbString* item, double* unitValue, TbString* discountFormula,
                                  double* netPrice, double* amount) noexcept;
// The handle of a new valuation state object; 0 on failure.
TB_EXPORT TbHandle __VuotiStorageValuation_Create(TbWindow window) noexcept;
// False for a handle that is no valuation state object in the list.
TB_EXPORT bool __VuotiStorageValuation_Dispose(TbWindow window, TbHandle state) noexcept;
// specificatorType is the stored enumeration value (tag * 65536 + item).
TB_EXPORT double __VuotiVenditeValuation_OnHandToDateByStorage(TbWindow window, TbHandle state,
                                                               TbString* date, int* unused,
                                                               TbString* item, TbString* storage,
                                                               unsigned* specificatorType,
                                                               TbString* specificator) noexcept;
}
