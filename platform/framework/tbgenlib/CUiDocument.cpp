/*
 * Decides when controls accept typing and tracks the focused control without owning it.
 */
#include "tbgenlib/CUiDocument.h"

#include "tbgenlib/CWnd.h"

#include "tbgenlib/CHandlerScope.h"

IMPLEMENT_DYNAMIC(CUiDocument, CCmdTarget)

CUiDocument::~CUiDocument() {
    CHandlerScope::Forget(this);
}

bool CUiDocument::CanEditControls() const {
    const int mode = GetFormMode();
    return mode == NEW || mode == EDIT || mode == FIND;
}

void CUiDocument::SetFocusWnd(CWnd* control) {
    m_pFocus = control;
    // The token expires with the control, so GetFocus answers null instead of a dangling pointer.
    m_FocusAlive = control ? control->GetAliveToken() : std::weak_ptr<const bool>();
}
