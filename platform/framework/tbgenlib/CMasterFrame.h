#pragma once
#include "tbgenlib/CBaseFrame.h"

// The window of a form document, with the buttons of its form modes.
class CMasterFrame : public CBaseFrame {
    DECLARE_DYNCREATE(CMasterFrame)
public:
    void OnCreateToolBar() override;
};
