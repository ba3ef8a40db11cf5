#pragma once
// A tab control: its tabs in order, each a tab dialog class with its resource id. A tab's
// dialog is created and its links built the first time the tab is activated; it stays
// built afterwards. The first enabled tab is activated when its form has been built.
#include <memory>
#include <string>
#include <vector>

#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/CWnd.h"

class CTabDialog;

class CTabManager : public CWnd {
    DECLARE_DYNCREATE(CTabManager)
public:
    CTabManager() = default;
    ~CTabManager() override;

    // Adds the tabs; derived managers override it.
    virtual void Customize() {}
    // At `position` (-1: at the end).
    void AddDialog(const CRuntimeClass* dialogClass, UINT dialogId, int position = -1);
    int GetDialogCount() const { return static_cast<int>(m_Tabs.size()); }
    UINT GetDialogId(int index) const { return m_Tabs.at(static_cast<size_t>(index)).id; }
    bool HasDialog(UINT dialogId) const { return Index(dialogId) >= 0; }

    // False for a tab that does not exist or is disabled.
    bool Activate(UINT dialogId);
    void ActivateFirst();
    CTabDialog* GetActiveDlg() const;
    UINT GetActiveDialogId() const;
    // Null until the tab has been activated once.
    CTabDialog* GetDialog(UINT dialogId) const;
    // The class of the tab's dialog, whether built or not; null for a tab it does not have.
    const CRuntimeClass* GetDialogClass(UINT dialogId) const;
    std::vector<CTabDialog*> GetBuiltDialogs() const;
    // The tab's name (CTabDialog::GetTabName), read from a dialog of its class, made and never
    // built nor shown, while the tab has not been built: a disabled tab is named all the same.
    // Empty for a tab it does not have, or whose class names none.
    std::string GetDialogName(UINT dialogId) const;
    // The caption the tab shows (CTabDialog::GetTitle), read the same way; empty for none.
    std::string GetDialogTitle(UINT dialogId) const;
    void EnableDialog(UINT dialogId, bool enable = true);
    bool IsDialogEnabled(UINT dialogId) const;

private:
    struct Tab {
        const CRuntimeClass* dialogClass;
        UINT id;
        bool enabled;
        std::unique_ptr<CTabDialog> dialog;
    };

    int Index(UINT dialogId) const;

    std::vector<Tab> m_Tabs;
    int m_nActive = -1;
};
