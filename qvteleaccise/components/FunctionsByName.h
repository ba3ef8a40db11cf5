#pragma once
// ExciseParts' functions called by name, in their exported C form. Each runs the body
// registered under the same name, so a call by name and a direct call run the same code.
#include "tbgeneric/Export.h"
#include "tbges/ContextHandle.h"
#include "tbwoormviewer/FunctionWrapper.h"
#include "tbwoormviewer/TbString.h"

extern "C" {
// The handle of a new context object of the excise figures; 0 on failure.
TB_EXPORT TbHandle __TeleAcciseFunctions_Create(TbWindow window) noexcept;
// False for a handle that is no context object of the excise figures in the list.
TB_EXPORT bool __TeleAcciseFunctions_Dispose(TbWindow window, TbHandle context) noexcept;
// The register's stock at the date in the unit of measure; the texts go back as they came.
TB_EXPORT double __QVTeleAccise_RitornaGiacenzaAllaData(TbWindow window, TbHandle context,
                                                        TbString* date, TbString* registerType,
                                                        TbString* unitOfMeasure) noexcept;
// The tax stamps of the type and cut moved up to the date.
TB_EXPORT double __QVTeleAccise_RitornaContrassegniAllaData(TbWindow window, TbHandle context,
                                                            TbString* date, TbString* stripType,
                                                            TbString* stripCut) noexcept;
}
