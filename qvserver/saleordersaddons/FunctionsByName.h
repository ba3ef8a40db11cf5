#pragma once
// HubSaleOrdersHooks' function called by name, in its exported C form.
#include "tbgeneric/Export.h"
#include "tbges/ContextHandle.h"
#include "tbwoormviewer/FunctionWrapper.h"
#include "tbwoormviewer/TbString.h"

extern "C" {
// The customer of the sale order's empties grid (its context handle); a new string the caller
// frees (TbStringFree), null with TbGetLastError "Invalid context object: CDOrdGrigliaVuoti"
// when the handle is no sale order with the grid.
TB_EXPORT TbString __CDOrdGrigliaVuoti_RitornaCustomer(TbWindow window, TbHandle document) noexcept;
}
