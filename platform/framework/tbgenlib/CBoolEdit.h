#pragma once
// A flag edited in a cell that takes typed text (yes/no, 1/0, true/false) as well as the
// click of a check box.
#include "tbgenlib/ParsedControls.h"

class CBoolEdit : public CBoolButton {
    DECLARE_DYNCREATE(CBoolEdit)
public:
    CBoolEdit() = default;
};
