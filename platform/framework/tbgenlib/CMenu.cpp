/*
 * Keeps a pop-up menu as a list of items and lets an installed responder choose in place of a
 * user. CreatePopupMenu must come first, then AppendMenu, then TrackPopupMenu, which sends the
 * choice as a command. The responder and the record of shown menus are shared by the whole
 * process.
 */
#include "tbgenlib/CMenu.h"

#include <utility>

#include "tbgenlib/CCommandBus.h"

namespace {
struct MenuResponder {
    CMenu::Responder responder;
    std::vector<CMenu::Shown> shown;
};

MenuResponder& Menus() {
    static MenuResponder menus;
    return menus;
}
}  // namespace

bool CMenu::CreatePopupMenu() {
    if (m_bCreated) return false;
    m_bCreated = true;
    m_Items.clear();
    return true;
}

bool CMenu::AppendMenu(UINT flags, UINT id, const std::string& text) {
    if (!m_bCreated) return false;
    // A separator takes no command: it is kept as an item nobody can choose.
    m_Items.push_back({(flags & MF_SEPARATOR) ? 0u : id, text});
    return true;
}

bool CMenu::TrackPopupMenu(UINT flags, int x, int y, CCmdTarget* target) {
    if (!m_bCreated || m_Items.empty()) return false;
    const Shown shown{m_Items, flags, x, y};
    // Recorded before the responder is looked at, so a dismissed menu is listed too.
    Menus().shown.push_back(shown);
    if (!Menus().responder) return false;
    const UINT chosen = Menus().responder(shown);
    if (chosen == 0) return false;
    // An id that is not in this menu sends nothing.
    for (const Item& item : m_Items)
        if (item.id == chosen) return target && AfxSendCommand(target, chosen);
    return false;
}

CMenu::Responder CMenu::SetResponder(Responder responder) {
    return std::exchange(Menus().responder, std::move(responder));
}

const std::vector<CMenu::Shown>& CMenu::GetShownMenus() {
    return Menus().shown;
}

void CMenu::ClearShownMenus() {
    Menus().shown.clear();
}
