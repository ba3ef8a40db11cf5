/*
 * Lets the toolbar be created once; a second call fails and keeps the first style.
 */
#include "tbgenlib/CTaskBuilderToolBar.h"

bool CTaskBuilderToolBar::CreateEmptyTabbedToolbar(DWORD style) {
    if (m_bCreated) return false;
    m_bCreated = true;
    m_nStyle = style;
    return true;
}

void CTaskBuilderToolBar::AddSeparator() {
    AddButton(0, "", "");
    EnableButton(0, false);
}
