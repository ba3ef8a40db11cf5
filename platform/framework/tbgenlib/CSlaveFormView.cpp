/*
 * Registers the slave view for creation by its runtime class.
 */
#include "tbgenlib/CSlaveFormView.h"

IMPLEMENT_DYNCREATE(CSlaveFormView, CAbstractFormView)
