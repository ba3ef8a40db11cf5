/*
 * Registers the path edit for creation by its runtime class.
 */
#include "tbgenlib/CPathEdit.h"

IMPLEMENT_DYNCREATE(CPathEdit, CParsedCtrl)
