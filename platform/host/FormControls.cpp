/*
 * Finds the controls of a document's window by name or id, opening tabs when needed. Collect walks
 * a form and the tab dialogs already built, and GetAll returns the flat list that the lookups
 * scan. Find, FindGrid and FirstGrid scan it, call OpenAllTabs once if nothing matches, and scan
 * again; Declares asks the classes of unbuilt tabs instead and opens nothing. The list is made
 * anew for each scan, since opening tabs adds controls, and its pointers stay owned by the forms.
 */
#include "host/FormControls.h"

#include <charconv>
#include <memory>
#include <optional>

#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CParsedForm.h"
#include "tbgenlib/CTabManager.h"

std::optional<UINT> FormControls::IdOf(const std::string& key) {
    UINT id = 0;
    const char* end = key.data() + key.size();
    const auto [at, error] = std::from_chars(key.data(), end, id);
    // The whole key must be a number: "120" gives 120, while "12a" stops early and "-5" does not
    // start as an unsigned number. One too large for UINT is refused through the error code.
    if (error != std::errc() || at != end || key.empty()) return std::nullopt;
    return id;
}

// Names are tried on all the controls before any id, so a control named "120" wins over another
// whose id is 120.
CWnd* FormControls::FindShown(const std::string& key) const {
    for (CWnd* control : GetAll())
        if (EqualNoCase(control->GetName(), key)) return control;
    if (const auto id = IdOf(key))
        for (CWnd* control : GetAll())
            if (control->GetDlgCtrlID() == *id) return control;
    return nullptr;
}

CWnd* FormControls::Find(const std::string& key) {
    if (CWnd* found = FindShown(key)) return found;
    OpenAllTabs();
    return FindShown(key);
}

bool FormControls::Declares(const std::string& key, const CRuntimeClass* controlClass) const {
    const auto id = IdOf(key);
    // Name and id are tested together here, since only the existence of a match counts and not
    // which control comes first.
    const auto named = [&key, &id](const std::string& name, UINT controlId) {
        return EqualNoCase(name, key) || (id && controlId == *id);
    };
    for (CWnd* control : GetAll())
        if (named(control->GetName(), control->GetDlgCtrlID()) &&
            control->GetRuntimeClass()->IsDerivedFrom(controlClass))
            return true;
    for (CWnd* control : GetAll()) {
        const auto* manager = dynamic_cast<CTabManager*>(control);
        for (int i = 0; manager && i < manager->GetDialogCount(); ++i) {
            const UINT tab = manager->GetDialogId(i);
            const CRuntimeClass* tabClass = manager->GetDialogClass(tab);
            // Tabs already built were covered by the scan above, and without a class there is
            // nothing to ask.
            if (manager->GetDialog(tab) || !tabClass) continue;
            // The class alone says what its template places: made, never built nor shown.
            const std::unique_ptr<CObject> made(tabClass->CreateObject());
            const auto* form = dynamic_cast<const CParsedForm*>(made.get());
            if (!form) continue;
            for (const auto& placed : form->GetTemplateControls())
                if (named(placed.name, placed.id) && placed.controlClass &&
                    placed.controlClass->IsDerivedFrom(controlClass))
                    return true;
        }
    }
    return false;
}

CBodyEdit* FormControls::FirstGrid() {
    // At most two rounds: one over the tabs shown so far, one after the others are opened.
    for (bool opened = false;; opened = true) {
        for (CWnd* control : GetAll())
            if (auto* grid = dynamic_cast<CBodyEdit*>(control)) return grid;
        if (opened) return nullptr;
        OpenAllTabs();
    }
}

// In each round names go before ids. A grid on a shown tab that matches by id is therefore
// returned before a closed tab with a grid of that name is opened.
CBodyEdit* FormControls::FindGrid(const std::string& key) {
    const auto id = IdOf(key);
    for (bool opened = false;; opened = true) {
        for (CWnd* control : GetAll())
            if (auto* grid = dynamic_cast<CBodyEdit*>(control);
                grid && EqualNoCase(grid->GetName(), key))
                return grid;
        for (CWnd* control : GetAll())
            if (auto* grid = dynamic_cast<CBodyEdit*>(control);
                grid && id && grid->GetDlgCtrlID() == *id)
                return grid;
        if (opened) return nullptr;
        OpenAllTabs();
    }
}

void FormControls::OpenAllTabs() {
    // A tab may hold a tab manager of its own, whose tabs are opened in the next round.
    for (bool opened = true; opened;) {
        opened = false;
        // The list is taken before any tab opens, so controls that appear during this round are
        // met in the next one; a round that opens nothing is the last.
        for (CWnd* control : GetAll()) {
            auto* manager = dynamic_cast<CTabManager*>(control);
            if (!manager) continue;
            const UINT shown = manager->GetActiveDialogId();
            bool moved = false;
            for (int i = 0; i < manager->GetDialogCount(); ++i) {
                const UINT id = manager->GetDialogId(i);
                if (manager->GetDialog(id) || !manager->IsDialogEnabled(id)) continue;
                // Activate stands left of the ||, so it is called for each remaining tab even when
                // an earlier one has moved.
                moved = manager->Activate(id) || moved;
            }
            // An id of 0 means no tab was active, and then there is none to go back to.
            if (moved && shown) manager->Activate(shown);
            opened = opened || moved;
        }
    }
}

std::vector<CWnd*> FormControls::GetAll() const {
    std::vector<CWnd*> all;
    Collect(m_View, all);
    return all;
}

// A tab manager comes before the contents of its tabs, and those before the next control of the
// form. A tab not built yet has no dialog and is passed over.
void FormControls::Collect(const CParsedForm& form, std::vector<CWnd*>& into) {
    for (const auto& control : form.GetControls()) {
        into.push_back(control.get());
        auto* manager = dynamic_cast<CTabManager*>(control.get());
        if (!manager) continue;
        for (int i = 0; i < manager->GetDialogCount(); ++i)
            if (const CTabDialog* dialog = manager->GetDialog(manager->GetDialogId(i)))
                Collect(*dialog, into);
    }
}

// As for controls, a name wins over an id; null when the grid has neither.
ColumnInfo* FormControls::FindColumn(const CBodyEdit& grid, const std::string& key) {
    for (const auto& column : grid.GetColumns())
        if (EqualNoCase(column->GetName(), key)) return column.get();
    if (const auto id = IdOf(key)) return grid.GetColumn(*id);
    return nullptr;
}

// The result can be given back to Find: an unnamed control of id 120 gives "120", which IdOf reads
// as its id.
std::string FormControls::KeyOf(const CWnd& control) {
    return control.GetName().empty() ? std::to_string(control.GetDlgCtrlID()) : control.GetName();
}
