#include "tbgenlib/CAbstractFormView.h"

#include "tbgenlib/CUiDocument.h"

IMPLEMENT_DYNAMIC(CAbstractFormView, CParsedForm)

bool CAbstractFormView::OnCmdMsg(UINT id, int code) {
    const bool own = DispatchOwnMap(id, code);
    CUiDocument* document = GetUiDocument();
    const bool routed = document && document->OnCmdMsg(id, code);
    return own || routed;
}

void CAbstractFormView::OnLinksBuilt() {
    if (CUiDocument* document = GetUiDocument()) document->OnBuildDataControlLinks(this);
}
