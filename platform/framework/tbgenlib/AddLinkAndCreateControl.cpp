/*
 * Links a new control to a form and then sets its place and visibility.
 */
#include "tbgenlib/AddLinkAndCreateControl.h"

#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/CParsedForm.h"

CParsedCtrl* AddLinkAndCreateControl(CParsedForm& form, const std::string& name, DWORD style,
                                     const CRect& rect, UINT id, SqlRecord* record, DataObj* obj,
                                     const CRuntimeClass* controlClass, HotKeyLinkObj* hotLink) {
    CParsedCtrl* control = form.AddLink(id, name, record, obj, controlClass, hotLink);
    // Without a link there is nothing to place, so callers must expect null.
    if (!control) return nullptr;
    control->SetWindowRect(rect);
    // WS_VISIBLE is the one style bit read here.
    if (!(style & WS_VISIBLE)) control->ShowWindow(SW_HIDE);
    return control;
}
