#pragma once
// A time of day: an edit on a date-time data object that shows its time (HH:MM:SS); the
// user types a full date and time.
#include <string>

#include "tbgenlib/CParsedCtrl.h"

class CTimeEdit : public CParsedCtrl {
    DECLARE_DYNCREATE(CTimeEdit)
public:
    CTimeEdit() : CParsedCtrl(DataType::Date, true) {}
    // Empty for the empty date.
    std::string GetWindowText() const override;
};
