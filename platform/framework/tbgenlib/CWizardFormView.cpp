/*
 * Drives a wizard's page changes from its Back and Next buttons. The initial update creates the
 * tab manager and the buttons, and the commands bound in the constructor lead to one shared move
 * routine. That routine first asks the active page for permission, then looks for a neighbour that
 * can be activated. Until the initial update has stored the tab manager, every move fails.
 */
#include "tbgenlib/CWizardFormView.h"

#include "tbgenlib/CTabWizard.h"
#include "tbgenlib/CUiDocument.h"
#include "tbgenlib/CWizardTabDialog.h"
#include "tbgenlib/ParsedControls.h"

IMPLEMENT_DYNAMIC(CWizardFormView, CAbstractFormView)

CWizardFormView::CWizardFormView(const std::string& name, UINT dialogId)
    : CAbstractFormView(name, dialogId) {
    BeginMessageMap()
        .Command(IDC_WIZARD_NEXT, [this] { Next(); })
        .Command(IDC_WIZARD_BACK, [this] { Back(); })
        .Command(IDC_WIZARD_CANCEL, [this] {
            if (CUiDocument* document = GetUiDocument()) document->CloseWindow();
        });
}

void CWizardFormView::OnInitialUpdate() {
    m_pPages = AddTabManager(IDC_WIZARD_PAGES, RUNTIME_CLASS(CTabWizard), "Wizard");
    const struct {
        UINT id;
        const char* name;
        const char* text;
    } buttons[] = {{IDC_WIZARD_BACK, "Back", "< &Indietro"},
                   {IDC_WIZARD_NEXT, "Next", "&Avanti >"},
                   {IDC_WIZARD_CANCEL, "Cancel", "&Annulla"}};
    for (const auto& button : buttons)
        if (CParsedCtrl* control =
                AddLink(button.id, button.name, nullptr, nullptr, RUNTIME_CLASS(CPushButton)))
            control->SetWindowText(button.text);
    // The base update runs last, so the tab manager and the captioned buttons are already there
    // when it starts.
    CAbstractFormView::OnInitialUpdate();
}

bool CWizardFormView::Next() {
    return Move(+1);
}

bool CWizardFormView::Back() {
    return Move(-1);
}

bool CWizardFormView::Move(int step) {
    if (!m_pPages) return false;
    // An active page of another class is not asked, so it cannot hold the wizard back.
    if (auto* page = dynamic_cast<CWizardTabDialog*>(m_pPages->GetActiveDlg())) {
        const int answer = step > 0 ? page->OnWizardNext() : page->OnWizardBack();
        if (answer != 0) return false;
    }
    // The position is looked up after the page has answered, so a page change made by its handler
    // counts. With no active page the index stays -1: Next starts at page 0, while Back starts at
    // -2 and finds nothing.
    int index = -1;
    for (int i = 0; i < m_pPages->GetDialogCount(); ++i)
        if (m_pPages->GetDialogId(i) == m_pPages->GetActiveDialogId()) index = i;
    // Pages that refuse activation are skipped: from page 1 of 4, Next tries 2, then 3, and fails
    // if both refuse.
    for (int i = index + step; i >= 0 && i < m_pPages->GetDialogCount(); i += step)
        if (m_pPages->Activate(m_pPages->GetDialogId(i))) return true;
    return false;
}

bool CWizardFormView::LeaveOnlyCancel(const std::string& text) {
    CWnd* cancel = GetControl("Cancel");
    // Checked before anything changes, so a false answer leaves Back and Next visible.
    if (!cancel) return false;
    cancel->SetWindowText(text);
    for (const char* name : {"Back", "Next"})
        if (CWnd* button = GetControl(name)) button->ShowWindow(SW_HIDE);
    return true;
}
