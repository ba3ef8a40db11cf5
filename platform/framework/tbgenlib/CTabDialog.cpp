/*
 * Passes a tab dialog with built links to its document, if any.
 */
#include "tbgenlib/CTabDialog.h"

#include "tbgenlib/CUiDocument.h"

IMPLEMENT_DYNCREATE(CTabDialog, CParsedForm)

void CTabDialog::OnLinksBuilt() {
    if (CUiDocument* document = GetUiDocument()) document->OnBuildDataControlLinks(this);
}
