/*
 * Makes this frame creatable at run time as a CBaseFrame.
 */
#include "tbgenlib/ADMFrame.h"

IMPLEMENT_DYNCREATE(ADMFrame, CBaseFrame)
