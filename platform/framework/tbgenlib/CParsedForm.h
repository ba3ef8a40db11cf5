#pragma once
// A form of the model (a view, a tab dialog, a dialog): the controls, grids and tab
// managers linked into it, found by id or by name. The notifications of its controls go to
// its command target: the view, which routes them to the document.
#include <memory>
#include <string>
#include <vector>

#include "tbgenlib/CCmdTarget.h"

class CBodyEdit;
class CBodyEditRows;
class CParsedCtrl;
class CTabManager;
class CWnd;
class DataObj;
class HotKeyLinkObj;
class SqlRecord;

class CParsedForm : public CCmdTarget {
    DECLARE_DYNAMIC(CParsedForm)
public:
    explicit CParsedForm(const std::string& name = "", UINT dialogId = 0);
    ~CParsedForm() override;

    const std::string& GetFormName() const { return m_FormName; }
    UINT GetDialogId() const { return m_nDialogId; }

    // A control of `controlClass` on `obj` (none for a command button). Null when the class
    // is not a parsed control.
    CParsedCtrl* AddLink(UINT id, const std::string& name, SqlRecord* record, DataObj* obj,
                         const CRuntimeClass* controlClass, HotKeyLinkObj* hotLink = nullptr,
                         UINT = 0xFFFF);
    // A grid of `bodyEditClass` over the rows of a data block; the row view is not modelled.
    CBodyEdit* AddLink(UINT id, CBodyEditRows* rows, const CRuntimeClass* bodyEditClass,
                       const CRuntimeClass* rowViewClass, const std::string& name,
                       const std::string& = "");
    CTabManager* AddTabManager(UINT id, const CRuntimeClass* tabManagerClass,
                               const std::string& name);
    // A control of the form's own class (a chart, say), which the form takes over under its
    // id and name.
    CWnd* SubclassDlgItem(UINT id, std::unique_ptr<CWnd> control, const std::string& name = "");

    // A control of its own class that the form's template places (as a dialog resource does):
    // known from the form's class alone, before the form is built or shown.
    struct TemplateControl {
        UINT id;
        std::string name;
        const CRuntimeClass* controlClass;
    };
    const std::vector<TemplateControl>& GetTemplateControls() const { return m_Template; }

    // Among the form's own controls.
    CWnd* GetDlgItem(UINT id) const;
    CWnd* GetControl(const std::string& name) const;
    // Also inside the dialogs its tab managers have built.
    CWnd* FindControl(UINT id) const;
    CWnd* FindControl(const std::string& name) const;
    template <class T>
    T* Find(const std::string& name) const {
        return dynamic_cast<T*>(FindControl(name));
    }
    const std::vector<std::unique_ptr<CWnd>>& GetControls() const { return m_Controls; }

    // The form's own links; derived forms override it.
    virtual void BuildDataControlLinks() {}
    // The form's links, then its document's (client documents), then the first tab of each
    // of its tab managers.
    void BuildLinks();

    virtual bool CanEditControls() const;
    // Where the notifications of its controls go: the parent form's target, or itself.
    virtual CCmdTarget* GetNotifyTarget();
    CUiDocument* GetUiDocument() override;
    // The document as the class the form was written for; null when it is another.
    template <class Document>
    Document* GetDocumentAs() {
        return dynamic_cast<Document*>(GetUiDocument());
    }
    void SetUiDocument(CUiDocument* document) { m_pDocument = document; }
    void SetParentForm(CParsedForm* parent) { m_pParentForm = parent; }
    CParsedForm* GetParentForm() const { return m_pParentForm; }

protected:
    // The document's hook for this kind of form.
    virtual void OnLinksBuilt() {}
    // In the form's constructor: a control its template places.
    void DeclareTemplateControl(UINT id, const std::string& name,
                                const CRuntimeClass* controlClass);
    // The template's control of `id`, made of its class and taken over; null when the
    // template places none.
    CWnd* SubclassTemplateControl(UINT id);

private:
    CWnd* Adopt(CWnd* control, UINT id, const std::string& name);

    std::string m_FormName;
    UINT m_nDialogId;
    CUiDocument* m_pDocument = nullptr;
    CParsedForm* m_pParentForm = nullptr;
    std::vector<std::unique_ptr<CWnd>> m_Controls;
    std::vector<TemplateControl> m_Template;
};
