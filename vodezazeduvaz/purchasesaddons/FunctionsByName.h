#pragma once
// CratesPurchasesHooks' supplier empties balances called by name, in their exported C form.
// Each takes the context handle of a purchase document carrying the empties grid and answers
// false with TbGetLastError "Invalid context object: CDGrigliaVuotiAcq" for any other; every
// string output comes back as a new string the caller frees (TbStringFree).
#include "tbgeneric/Export.h"
#include "tbges/ContextHandle.h"
#include "tbwoormviewer/FunctionWrapper.h"
#include "tbwoormviewer/TbString.h"

extern "C" {
TB_EXPORT bool __CDGrigliaVuotiAcq_RapportoVuotiAcq(TbWindow window, TbHandle document, int row,
                                                    TbString* container, double* delivered,
                                                    double* returned, double* balance,
                                                    double* depositValue,
                                                    double* marketListValue) noexcept;
TB_EXPORT bool __CDGrigliaVuotiAcq_RapportoVuotiPlusAcq(TbWindow window, TbHandle document, int row,
                                                        TbString* container, TbString* description,
                                                        double* delivered, double* returned,
                                                        double* balance, double* depositValue,
                                                        double* marketListValue) noexcept;
TB_EXPORT bool __CDGrigliaVuotiAcq_RapportoVuotiInDepositoAcq(
    TbWindow window, TbHandle document, int row, TbString* container, TbString* description,
    double* initial, double* received, double* issued, double* balance) noexcept;
TB_EXPORT bool __CDGrigliaVuotiAcq_RapportoVuotiConStoricoAcq(
    TbWindow window, TbHandle document, int row, TbString* container, TbString* description,
    double* initial, double* received, double* issued, double* docDelivered, double* docReturned,
    double* balance, double* depositValue, double* marketListValue) noexcept;
}
