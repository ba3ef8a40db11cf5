/*
 * Keeps the tabs in a vector and the active one as an index into it, -1 until a tab is activated.
 * Activate builds a tab's dialog on first use and owns it from then on, while the lookups by id go
 * through Index. Names and titles come from the built dialog or, failing that, from a temporary
 * one.
 */
#include "tbgenlib/CTabManager.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/CTabDialog.h"

IMPLEMENT_DYNCREATE(CTabManager, CWnd)

CTabManager::~CTabManager() = default;

void CTabManager::AddDialog(const CRuntimeClass* dialogClass, UINT dialogId, int position) {
    Tab tab{dialogClass, dialogId, true, nullptr};
    // Positions outside the present tabs append: with three tabs, 1 inserts before the second,
    // while 3 and -1 both add at the end.
    if (position < 0 || position >= GetDialogCount())
        m_Tabs.push_back(std::move(tab));
    else
        m_Tabs.insert(m_Tabs.begin() + position, std::move(tab));
}

int CTabManager::Index(UINT dialogId) const {
    for (size_t i = 0; i < m_Tabs.size(); ++i)
        if (m_Tabs[i].id == dialogId) return static_cast<int>(i);
    return -1;
}

bool CTabManager::Activate(UINT dialogId) {
    const int index = Index(dialogId);
    if (index < 0 || !m_Tabs[static_cast<size_t>(index)].enabled) return false;
    Tab& tab = m_Tabs[static_cast<size_t>(index)];
    if (!tab.dialog) {
        CObject* object = tab.dialogClass ? tab.dialogClass->CreateObject() : nullptr;
        auto* dialog = dynamic_cast<CTabDialog*>(object);
        // Nothing owns the created object yet, so one of another class is deleted here.
        if (!dialog) delete object;
        // Failing here leaves the tab unbuilt and the previous tab active, so a later call tries
        // again.
        if (!TB_ASSERT(dialog, "CTabManager::Activate")) return false;
        tab.dialog.reset(dialog);
        // The parent form and the manager are set before BuildLinks, so that code run while
        // linking can reach them.
        dialog->SetParentForm(GetParentForm());
        dialog->SetTabManager(this);
        // Set before the links are built, so GetActiveDlg already answers this dialog to the code
        // that builds them.
        m_nActive = index;
        dialog->BuildLinks();
    }
    // Needed for a tab built earlier, which skips the block above.
    m_nActive = index;
    tab.dialog->OnActivate();
    return true;
}

void CTabManager::ActivateFirst() {
    // A tab activated earlier, for instance while the form was being built, is kept.
    if (m_nActive >= 0) return;
    // A tab that fails to activate is passed over and the next enabled one is tried.
    for (const Tab& tab : m_Tabs)
        if (tab.enabled && Activate(tab.id)) return;
}

CTabDialog* CTabManager::GetActiveDlg() const {
    return m_nActive < 0 ? nullptr : m_Tabs[static_cast<size_t>(m_nActive)].dialog.get();
}

UINT CTabManager::GetActiveDialogId() const {
    return m_nActive < 0 ? 0 : m_Tabs[static_cast<size_t>(m_nActive)].id;
}

const CRuntimeClass* CTabManager::GetDialogClass(UINT dialogId) const {
    const int index = Index(dialogId);
    return index < 0 ? nullptr : m_Tabs[static_cast<size_t>(index)].dialogClass;
}

CTabDialog* CTabManager::GetDialog(UINT dialogId) const {
    const int index = Index(dialogId);
    return index < 0 ? nullptr : m_Tabs[static_cast<size_t>(index)].dialog.get();
}

std::string CTabManager::GetDialogName(UINT dialogId) const {
    if (const CTabDialog* built = GetDialog(dialogId)) return built->GetTabName(dialogId);
    const CRuntimeClass* dialogClass = GetDialogClass(dialogId);
    if (!dialogClass) return {};
    // This dialog gets no parent form, manager or links and is destroyed on return, so GetTabName
    // must answer without them.
    const std::unique_ptr<CObject> made(dialogClass->CreateObject());
    const auto* dialog = dynamic_cast<const CTabDialog*>(made.get());
    return dialog ? dialog->GetTabName(dialogId) : std::string();
}

std::string CTabManager::GetDialogTitle(UINT dialogId) const {
    if (const CTabDialog* built = GetDialog(dialogId)) return built->GetTitle();
    const CRuntimeClass* dialogClass = GetDialogClass(dialogId);
    if (!dialogClass) return {};
    const std::unique_ptr<CObject> made(dialogClass->CreateObject());
    const auto* dialog = dynamic_cast<const CTabDialog*>(made.get());
    return dialog ? dialog->GetTitle() : std::string();
}

std::vector<CTabDialog*> CTabManager::GetBuiltDialogs() const {
    std::vector<CTabDialog*> built;
    for (const Tab& tab : m_Tabs)
        if (tab.dialog) built.push_back(tab.dialog.get());
    return built;
}

void CTabManager::EnableDialog(UINT dialogId, bool enable) {
    const int index = Index(dialogId);
    // Only the flag changes: disabling the active tab leaves it active and its dialog built.
    if (index >= 0) m_Tabs[static_cast<size_t>(index)].enabled = enable;
}

bool CTabManager::IsDialogEnabled(UINT dialogId) const {
    const int index = Index(dialogId);
    return index >= 0 && m_Tabs[static_cast<size_t>(index)].enabled;
}
