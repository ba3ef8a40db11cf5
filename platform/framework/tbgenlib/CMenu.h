#pragma once
// A pop-up menu: its items (command id and text) shown at a point of the screen. The user's
// choice comes from the installed responder (a test, the host program); without one the menu
// is dismissed. The chosen item's command goes to the menu's target, as a command of a
// button.
#include <functional>
#include <string>
#include <vector>

#include "tbgenlib/WinDefs.h"

class CCmdTarget;

constexpr UINT MF_STRING = 0x0;
constexpr UINT MF_SEPARATOR = 0x800;
constexpr UINT TPM_LEFTALIGN = 0x0;
constexpr UINT TPM_RIGHTBUTTON = 0x2;

class CMenu {
public:
    struct Item {
        UINT id;
        std::string text;
    };
    struct Shown {
        std::vector<Item> items;
        UINT flags;
        int x;
        int y;
    };
    // The command id chosen, or 0 when the user dismisses the menu.
    using Responder = std::function<UINT(const Shown&)>;

    bool CreatePopupMenu();
    bool AppendMenu(UINT flags, UINT id = 0, const std::string& text = "");
    const std::vector<Item>& GetItems() const { return m_Items; }
    // Shows the menu at (x, y) of the screen; true when the user chose an item, whose command
    // has then been sent to `target`.
    bool TrackPopupMenu(UINT flags, int x, int y, CCmdTarget* target);

    // Returns the responder it replaces.
    static Responder SetResponder(Responder responder);
    // The menus shown so far, for whoever plays the user.
    static const std::vector<Shown>& GetShownMenus();
    static void ClearShownMenus();

private:
    bool m_bCreated = false;
    std::vector<Item> m_Items;
};
