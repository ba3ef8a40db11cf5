#pragma once
// One tab of a tab manager: a form whose links are built the first time the tab is shown.
#include <string>

#include "tbgenlib/CParsedForm.h"

class CTabManager;

class CTabDialog : public CParsedForm {
    DECLARE_DYNCREATE(CTabDialog)
public:
    explicit CTabDialog(const std::string& name = "", UINT dialogId = 0)
        : CParsedForm(name, dialogId) {}

    CTabManager* GetTabManager() const { return m_pTabManager; }
    void SetTabManager(CTabManager* manager) { m_pTabManager = manager; }
    // Each time the tab becomes the active one (after its links, the first time): a tab whose
    // content follows the document shows it again here.
    virtual void OnActivate() {}
    // The name the tab is known by: the form's; a class that serves several tabs of the host,
    // whose ids tell them apart, names each by its id.
    virtual std::string GetTabName(UINT) const { return GetFormName(); }
    // The caption its tab shows to the user, when it has one of its own; the manual names a
    // tab by it.
    virtual std::string GetTitle() const { return {}; }

protected:
    void OnLinksBuilt() override;

private:
    CTabManager* m_pTabManager = nullptr;
};
