/*
 * Registers the runtime class; the view's behaviour comes from CAbstractFormView.
 */
#include "tbgenlib/CMasterFormView.h"

IMPLEMENT_DYNCREATE(CMasterFormView, CAbstractFormView)
