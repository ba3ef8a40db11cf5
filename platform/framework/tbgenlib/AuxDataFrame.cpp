/*
 * Makes this window creatable at run time as a CSlaveFrame.
 */
#include "tbgenlib/AuxDataFrame.h"

IMPLEMENT_DYNCREATE(AuxDataFrame, CSlaveFrame)
