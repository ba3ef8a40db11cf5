#pragma once
#include "tbgeneric/RuntimeClass.h"

// The base of every link from a control to the table of its code.
class HotKeyLinkObj : public CObject {
    DECLARE_DYNAMIC(HotKeyLinkObj)
};
