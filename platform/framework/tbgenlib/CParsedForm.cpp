/*
 * Builds a form's controls from runtime classes, owns them and finds them again by id or name.
 * Whatever way a control is made, it passes through Adopt, which creates it as a child and stores
 * it. BuildLinks drives the set-up, and tab managers extend the searches into their built dialogs.
 * Forms are chained to a parent form, from which they take the document and the notify target when
 * they have none of their own.
 */
#include "tbgenlib/CParsedForm.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/CTabManager.h"
#include "tbgenlib/CUiDocument.h"

IMPLEMENT_DYNAMIC(CParsedForm, CCmdTarget)

namespace {
template <class T>
T* CreateOf(const CRuntimeClass* cls) {
    // An object of the wrong class is deleted here, so the caller gets either a T it must own or
    // null.
    CObject* object = cls ? cls->CreateObject() : nullptr;
    T* typed = dynamic_cast<T*>(object);
    if (!typed) delete object;
    return typed;
}
}  // namespace

CParsedForm::CParsedForm(const std::string& name, UINT dialogId)
    : m_FormName(name), m_nDialogId(dialogId) {}

CParsedForm::~CParsedForm() = default;

CWnd* CParsedForm::Adopt(CWnd* control, UINT id, const std::string& name) {
    // Id 0 may repeat. Another repeated id is reported but the control is still added, and
    // GetDlgItem then finds the earlier one.
    TB_ASSERT(id == 0 || !GetDlgItem(id), "CParsedForm::AddLink");
    control->Create(this, id, name);
    // The form owns the control from here on; pointers handed to callers are only borrowed.
    m_Controls.emplace_back(control);
    return control;
}

CParsedCtrl* CParsedForm::AddLink(UINT id, const std::string& name, SqlRecord* record, DataObj* obj,
                                  const CRuntimeClass* controlClass, HotKeyLinkObj* hotLink, UINT) {
    auto* control = CreateOf<CParsedCtrl>(controlClass);
    if (!TB_ASSERT(control, "CParsedForm::AddLink")) return nullptr;
    Adopt(control, id, name);
    control->Attach(obj, record, hotLink);
    return control;
}

CBodyEdit* CParsedForm::AddLink(UINT id, CBodyEditRows* rows, const CRuntimeClass* bodyEditClass,
                                const CRuntimeClass*, const std::string& name, const std::string&) {
    auto* bodyEdit = CreateOf<CBodyEdit>(bodyEditClass);
    if (!TB_ASSERT(bodyEdit, "CParsedForm::AddLink")) return nullptr;
    Adopt(bodyEdit, id, name);
    // The rows come first, then the control's own Customize, then the document's hook, so the
    // document sees the customized control and has the last word.
    bodyEdit->SetRows(rows);
    bodyEdit->Customize();
    if (CUiDocument* document = GetUiDocument()) document->OnCustomizeBodyEdit(bodyEdit);
    return bodyEdit;
}

CTabManager* CParsedForm::AddTabManager(UINT id, const CRuntimeClass* tabManagerClass,
                                        const std::string& name) {
    auto* manager = CreateOf<CTabManager>(tabManagerClass);
    if (!TB_ASSERT(manager, "CParsedForm::AddTabManager")) return nullptr;
    Adopt(manager, id, name);
    manager->Customize();
    if (CUiDocument* document = GetUiDocument()) document->OnCustomizeTabManager(manager);
    return manager;
}

CWnd* CParsedForm::SubclassDlgItem(UINT id, std::unique_ptr<CWnd> control,
                                   const std::string& name) {
    if (!TB_ASSERT(control, "CParsedForm::SubclassDlgItem")) return nullptr;
    // Ownership passes from the caller's pointer to the form's list.
    return Adopt(control.release(), id, name);
}

void CParsedForm::DeclareTemplateControl(UINT id, const std::string& name,
                                         const CRuntimeClass* controlClass) {
    m_Template.push_back({id, name, controlClass});
}

CWnd* CParsedForm::SubclassTemplateControl(UINT id) {
    // The template only describes controls; one is made when its id is asked for. An undeclared id
    // gives null without a report.
    for (const TemplateControl& control : m_Template) {
        if (control.id != id) continue;
        auto* made = CreateOf<CWnd>(control.controlClass);
        if (!TB_ASSERT(made, "CParsedForm::SubclassTemplateControl")) return nullptr;
        return Adopt(made, id, control.name);
    }
    return nullptr;
}

CWnd* CParsedForm::GetDlgItem(UINT id) const {
    for (const auto& c : m_Controls)
        if (c->GetDlgCtrlID() == id) return c.get();
    return nullptr;
}

CWnd* CParsedForm::GetControl(const std::string& name) const {
    for (const auto& c : m_Controls)
        if (EqualNoCase(c->GetName(), name)) return c.get();
    return nullptr;
}

// The form's own controls win over those on tabs. A control on a tab dialog that is not built yet
// is not found, so null can also mean "not yet".
CWnd* CParsedForm::FindControl(UINT id) const {
    if (CWnd* own = GetDlgItem(id)) return own;
    for (const auto& c : m_Controls)
        if (auto* manager = dynamic_cast<CTabManager*>(c.get()))
            for (CTabDialog* dialog : manager->GetBuiltDialogs())
                if (CWnd* found = dialog->FindControl(id)) return found;
    return nullptr;
}

CWnd* CParsedForm::FindControl(const std::string& name) const {
    if (CWnd* own = GetControl(name)) return own;
    for (const auto& c : m_Controls)
        if (auto* manager = dynamic_cast<CTabManager*>(c.get()))
            for (CTabDialog* dialog : manager->GetBuiltDialogs())
                if (CWnd* found = dialog->FindControl(name)) return found;
    return nullptr;
}

void CParsedForm::BuildLinks() {
    BuildDataControlLinks();
    // Runs when the form's own controls exist but before this method activates a first tab, so an
    // override can still prepare the tab managers.
    OnLinksBuilt();
    for (const auto& c : m_Controls)
        if (auto* manager = dynamic_cast<CTabManager*>(c.get())) manager->ActivateFirst();
}

bool CParsedForm::CanEditControls() const {
    // The cast is needed because GetUiDocument is not const. A form that reaches no document is
    // closed to changes.
    const CUiDocument* document = const_cast<CParsedForm*>(this)->GetUiDocument();
    return document && document->CanEditControls();
}

CCmdTarget* CParsedForm::GetNotifyTarget() {
    // Climbs to the topmost form, unless a form on the way overrides this: a CParsedDialog returns
    // itself, so its controls notify the dialog.
    return m_pParentForm ? m_pParentForm->GetNotifyTarget() : this;
}

CUiDocument* CParsedForm::GetUiDocument() {
    // A document set on this form hides the parent's; otherwise the search goes up the chain and
    // ends with null.
    if (m_pDocument) return m_pDocument;
    return m_pParentForm ? m_pParentForm->GetUiDocument() : nullptr;
}
