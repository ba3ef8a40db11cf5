#pragma once
#include "tbgenlib/CBaseFrame.h"

// The window of a document run for automation.
class ADMFrame : public CBaseFrame {
    DECLARE_DYNCREATE(ADMFrame)
public:
};
