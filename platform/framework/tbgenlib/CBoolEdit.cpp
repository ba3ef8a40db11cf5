/*
 * Makes CBoolEdit creatable through its runtime class; its behaviour comes from CBoolButton.
 */
#include "tbgenlib/CBoolEdit.h"

IMPLEMENT_DYNCREATE(CBoolEdit, CBoolButton)
