/*
 * Registers the slave frame for creation by its runtime class.
 */
#include "tbgenlib/CSlaveFrame.h"

IMPLEMENT_DYNCREATE(CSlaveFrame, CBaseFrame)
