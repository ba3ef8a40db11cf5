#pragma once
// HubQuotasHooks' function called by name, in its exported C form.
#include "tbgeneric/Export.h"
#include "tbges/ContextHandle.h"
#include "tbwoormviewer/FunctionWrapper.h"
#include "tbwoormviewer/TbString.h"

extern "C" {
// The customer of the customer quotation's empties grid (its context handle); a new string the
// caller frees (TbStringFree), null with TbGetLastError "Invalid context object:
// CDQuotaGrigliaVuoti" when the handle is no customer quotation with the grid.
TB_EXPORT TbString __CDQuotaGrigliaVuoti_RitornaCustomer(TbWindow window,
                                                         TbHandle document) noexcept;
}
