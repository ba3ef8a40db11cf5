#pragma once
// LendSalesHooks' functions called by name, in their exported C form: the contract of a
// delivery note, as the contract report reads it.
#include "tbgeneric/Export.h"
#include "tbges/ContextHandle.h"
#include "tbwoormviewer/FunctionWrapper.h"
#include "tbwoormviewer/TbString.h"

extern "C" {
// The contract of the note (its context handle) in the arguments; true with the arguments
// untouched when the note has none. False with TbGetLastError "Invalid context object:
// CDVenditaContratto" when the handle is no note with the contract hook.
TB_EXPORT bool __CDVenditaContratto_RitornaContratto(TbWindow window, TbHandle document,
                                                     TbString* ContractNo, TbString* ContractDate,
                                                     TbString* ExpirationDate, TbString* ReturnDate,
                                                     double* TotContract, bool* IsRendered,
                                                     bool* IsDisabled, TbString* Notes) noexcept;
// The contract's id; 0 when the note has none.
TB_EXPORT long __CDVenditaContratto_RitornaContractID(TbWindow window, TbHandle document) noexcept;
}
