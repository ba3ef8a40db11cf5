#include "tbgenlib/CWizardFormView.h"

#include "tbgenlib/CTabWizard.h"
#include "tbgenlib/CWizardTabDialog.h"
#include "tbgenlib/ParsedControls.h"

IMPLEMENT_DYNAMIC(CWizardFormView, CAbstractFormView)

CWizardFormView::CWizardFormView(const std::string& name, UINT dialogId)
    : CAbstractFormView(name, dialogId) {
    BeginMessageMap().Command(IDC_WIZARD_NEXT, [this] { Next(); }).Command(IDC_WIZARD_BACK, [this] {
        Back();
    });
}

void CWizardFormView::OnInitialUpdate() {
    m_pPages = AddTabManager(IDC_WIZARD_PAGES, RUNTIME_CLASS(CTabWizard), "Wizard");
    AddLink(IDC_WIZARD_BACK, "Back", nullptr, nullptr, RUNTIME_CLASS(CPushButton));
    AddLink(IDC_WIZARD_NEXT, "Next", nullptr, nullptr, RUNTIME_CLASS(CPushButton));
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
    if (auto* page = dynamic_cast<CWizardTabDialog*>(m_pPages->GetActiveDlg())) {
        const int answer = step > 0 ? page->OnWizardNext() : page->OnWizardBack();
        if (answer != 0) return false;
    }
    int index = -1;
    for (int i = 0; i < m_pPages->GetDialogCount(); ++i)
        if (m_pPages->GetDialogId(i) == m_pPages->GetActiveDialogId()) index = i;
    for (int i = index + step; i >= 0 && i < m_pPages->GetDialogCount(); i += step)
        if (m_pPages->Activate(m_pPages->GetDialogId(i))) return true;
    return false;
}
