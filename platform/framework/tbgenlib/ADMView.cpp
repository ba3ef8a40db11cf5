/*
 * Makes this view creatable at run time as a CAbstractFormView.
 */
#include "tbgenlib/ADMView.h"

IMPLEMENT_DYNCREATE(ADMView, CAbstractFormView)
