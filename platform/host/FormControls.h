#pragma once
// The controls of a document's window as a user reaches them: on the view, or on a tab that
// the user opens first. Names compare without regard to case; a key of digits is also an id.
#include <optional>
#include <string>
#include <vector>

class CAbstractFormView;
class CBodyEdit;
class CParsedForm;
class CTabManager;
class CWnd;
class ColumnInfo;
struct CRuntimeClass;

class FormControls {
public:
    explicit FormControls(CAbstractFormView& view) : m_View(view) {}

    // A control, grid or tab manager of the view or of its tabs. When none of the tabs shown
    // so far holds it, the other tabs are opened. Null when the window has none.
    CWnd* Find(const std::string& key);
    // Whether the window has, or is to have, a control of `controlClass` (or a class derived
    // from it) of that name or id: among the controls built, or placed by the template of a
    // tab not built yet (such as a tab enabled only by a run). Opens nothing.
    bool Declares(const std::string& key, const CRuntimeClass* controlClass) const;
    // The first grid, in the order of the view's controls and of its tabs.
    CBodyEdit* FirstGrid();
    // The grid of that name or id, as Find finds a control: a tab or a tab manager of the same
    // name as the grid it holds (the plants' movements, "ImpiantiSede") is passed over.
    CBodyEdit* FindGrid(const std::string& key);
    // Opens every enabled tab not yet shown; each tab manager then shows the tab it showed.
    void OpenAllTabs();
    // The controls, grids and tab managers of the view and of the tabs shown so far, in the
    // order of the forms.
    std::vector<CWnd*> GetAll() const;

    static ColumnInfo* FindColumn(const CBodyEdit& grid, const std::string& key);
    // The id a key of digits gives; empty for any other key.
    static std::optional<unsigned> IdOf(const std::string& key);
    // The control's name, or its id when it has none.
    static std::string KeyOf(const CWnd& control);

private:
    static void Collect(const CParsedForm& form, std::vector<CWnd*>& into);
    CWnd* FindShown(const std::string& key) const;

    CAbstractFormView& m_View;
};
