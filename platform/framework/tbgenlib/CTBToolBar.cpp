/*
 * Keeps the buttons in the order they were added and finds them by command id with a linear
 * search. Changes to an id that is not there are ignored. A press goes through IsButtonEnabled,
 * which joins the button's own flags with the frame's answer, and then sends the command.
 */
#include "tbgenlib/CTBToolBar.h"

#include <algorithm>

#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CCommandBus.h"

CTBToolBar::Button* CTBToolBar::Find(UINT id) {
    for (Button& b : m_Buttons)
        if (b.id == id) return &b;
    return nullptr;
}

const CTBToolBar::Button* CTBToolBar::Find(UINT id) const {
    for (const Button& b : m_Buttons)
        if (b.id == id) return &b;
    return nullptr;
}

void CTBToolBar::AddButton(UINT id, const std::string& image, const std::string& text,
                           const std::string& name) {
    // Only image, text and name change: a button that was disabled, hidden or on its alternative
    // image stays so.
    if (Button* existing = Find(id)) {
        existing->image = image;
        existing->text = text;
        existing->name = name;
        return;
    }
    m_Buttons.push_back({id, image, text, true, true, name, false});
}

void CTBToolBar::RemoveButton(UINT id) {
    std::erase_if(m_Buttons, [id](const Button& b) { return b.id == id; });
}

void CTBToolBar::EnableButton(UINT id, bool enable) {
    if (Button* b = Find(id)) b->enabled = enable;
}

void CTBToolBar::HideButton(UINT id, bool hide) {
    if (Button* b = Find(id)) b->visible = !hide;
}

void CTBToolBar::SetAlternativeImage(UINT id, bool alternative, bool) {
    if (Button* b = Find(id)) b->alternative = alternative;
}

bool CTBToolBar::IsAlternativeImage(UINT id) const {
    const Button* b = Find(id);
    return b && b->alternative;
}

bool CTBToolBar::IsButtonEnabled(UINT id) const {
    const Button* b = Find(id);
    // The button's own flags come first, so the frame is not asked about a hidden or disabled
    // button; without a frame they alone decide.
    if (!b || !b->enabled || !b->visible) return false;
    return !m_pFrame || m_pFrame->IsCommandEnabled(id);
}

bool CTBToolBar::Press(UINT id) {
    if (!IsButtonEnabled(id)) return false;
    AfxSendCommand(m_pFrame, id);
    return true;
}
