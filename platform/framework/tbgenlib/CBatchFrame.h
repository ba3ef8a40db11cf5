#pragma once
#include "tbgenlib/CBaseFrame.h"

// The window of a batch document, with the buttons that start and stop its run.
class CBatchFrame : public CBaseFrame {
    DECLARE_DYNCREATE(CBatchFrame)
public:
    void OnCreateToolBar() override;
};
