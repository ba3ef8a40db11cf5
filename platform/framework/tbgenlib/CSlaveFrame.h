#pragma once
#include "tbgenlib/CBaseFrame.h"

// The window of a further view of a document.
class CSlaveFrame : public CBaseFrame {
    DECLARE_DYNCREATE(CSlaveFrame)
public:
};
