#include "tbgenlib/CUiDocument.h"

#include "tbgenlib/CHandlerScope.h"

IMPLEMENT_DYNAMIC(CUiDocument, CCmdTarget)

CUiDocument::~CUiDocument() {
    CHandlerScope::Forget(this);
}

bool CUiDocument::CanEditControls() const {
    const int mode = GetFormMode();
    return mode == NEW || mode == EDIT || mode == FIND;
}
