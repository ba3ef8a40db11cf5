#pragma once
// A wizard's view: its pages in a tab manager, and the Back (1445) and Next (1444) buttons
// that move between them as the active page answers.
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

private:
    bool Move(int step);

    CTabManager* m_pPages = nullptr;
};
