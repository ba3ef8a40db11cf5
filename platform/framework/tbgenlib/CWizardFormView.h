#pragma once
// A wizard's view: its pages in a tab manager, the Back (1445) and Next (1444) buttons that
// move between them as the active page answers, and Cancel (2), which closes the wizard.
#include "tbgenlib/CAbstractFormView.h"

class CTabManager;

class CWizardFormView : public CAbstractFormView {
    DECLARE_DYNAMIC(CWizardFormView)
public:
    static constexpr UINT IDC_WIZARD_PAGES = 0xE950;

    explicit CWizardFormView(const std::string& name = "", UINT dialogId = 0);

    // Adds the pages.
    virtual void CustomizeTabWizard(CTabManager* /*pages*/) {}
    void OnInitialUpdate() override;
    CTabManager* GetPages() const { return m_pPages; }
    // False when the active page stays or there is no page to move to.
    bool Next();
    bool Back();
    // Once the wizard's work is done only closing remains: Back and Next are hidden and Cancel
    // takes `text` ("&Fine"). False when the view has no Cancel button.
    bool LeaveOnlyCancel(const std::string& text);

private:
    bool Move(int step);

    CTabManager* m_pPages = nullptr;
};
