#pragma once
// A toolbar a frame creates itself (the auxiliary toolbar beside the standard one): created
// empty with the host's window style, then given its buttons and separators.
#include "tbgenlib/CTBToolBar.h"

class CTaskBuilderToolBar : public CTBToolBar {
public:
    explicit CTaskBuilderToolBar(CBaseFrame* frame) : CTBToolBar(frame) {}

    // The style is the host's; the model keeps it. False when already created.
    bool CreateEmptyTabbedToolbar(DWORD style);
    bool IsCreated() const { return m_bCreated; }
    DWORD GetStyle() const { return m_nStyle; }
    // Separators are kept as buttons of id 0, which nothing can press.
    void AddSeparator();

private:
    bool m_bCreated = false;
    DWORD m_nStyle = 0;
};
