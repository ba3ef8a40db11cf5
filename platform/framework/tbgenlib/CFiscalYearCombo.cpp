/*
 * Makes the combo creatable through its runtime class; its behaviour comes from CParsedCtrl.
 */
#include "tbgenlib/CFiscalYearCombo.h"

IMPLEMENT_DYNCREATE(CFiscalYearCombo, CParsedCtrl)
