// Pop-up menus and tabs that show the document again each time they are shown.
#include <gtest/gtest.h>

#include <vector>

#include "tbgenlib/CMenu.h"
#include "tbgenlib/CParsedForm.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/CTabManager.h"

namespace {

constexpr UINT ID_FIRST = 500;
constexpr UINT ID_SECOND = 501;

// A form that keeps the commands it receives.
class MenuOwner : public CParsedForm {
public:
    MenuOwner() : CParsedForm("Owner", 9) {
        BeginMessageMap()
            .Command(ID_FIRST, [this] { received.push_back(ID_FIRST); })
            .Command(ID_SECOND, [this] { received.push_back(ID_SECOND); });
    }
    std::vector<UINT> received;
};

TEST(PopupMenuTest, TheItemTheUserTakesSendsItsCommandAndADismissedMenuNone) {
    MenuOwner owner;
    CMenu::ClearShownMenus();
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    EXPECT_FALSE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, ID_FIRST, "First");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, ID_SECOND, "Second");

    // Nobody plays the user: the menu is shown and dismissed.
    const auto previous = CMenu::SetResponder({});
    EXPECT_FALSE(menu.TrackPopupMenu(TPM_RIGHTBUTTON, 10, 20, &owner));
    ASSERT_EQ(CMenu::GetShownMenus().size(), 1u);
    EXPECT_EQ(CMenu::GetShownMenus()[0].items.size(), 3u);
    EXPECT_EQ(CMenu::GetShownMenus()[0].x, 10);

    CMenu::SetResponder([](const CMenu::Shown& shown) { return shown.items[2].id; });
    EXPECT_TRUE(menu.TrackPopupMenu(TPM_RIGHTBUTTON, 0, 0, &owner));
    // A command the menu does not hold, or the separator's, is no choice.
    CMenu::SetResponder([](const CMenu::Shown&) { return 777u; });
    EXPECT_FALSE(menu.TrackPopupMenu(TPM_RIGHTBUTTON, 0, 0, &owner));
    CMenu::SetResponder(previous);
    EXPECT_EQ(owner.received, std::vector<UINT>{ID_SECOND});
}

int g_activations = 0;

class CountedTab : public CTabDialog {
    DECLARE_DYNCREATE(CountedTab)
public:
    void OnActivate() override { ++g_activations; }
};
IMPLEMENT_DYNCREATE(CountedTab, CTabDialog)

TEST(PopupMenuTest, ATabHearsEachTimeItIsShown) {
    CParsedForm form("Form", 10);
    CTabManager* tabs = form.AddTabManager(20, RUNTIME_CLASS(CTabManager), "Tabs");
    tabs->AddDialog(RUNTIME_CLASS(CTabDialog), 21);
    tabs->AddDialog(RUNTIME_CLASS(CountedTab), 22);
    g_activations = 0;
    ASSERT_TRUE(tabs->Activate(22));
    ASSERT_TRUE(tabs->Activate(21));
    ASSERT_TRUE(tabs->Activate(22));
    EXPECT_EQ(g_activations, 2);
}

}  // namespace
