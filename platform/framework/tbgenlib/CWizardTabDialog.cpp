/*
 * Makes the wizard page class creatable by name through its runtime class.
 */
#include "tbgenlib/CWizardTabDialog.h"

IMPLEMENT_DYNCREATE(CWizardTabDialog, CTabDialog)
