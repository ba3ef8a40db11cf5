#pragma once
// A duration or a time of day held as seconds in a long, shown and typed as hh:mm. Typed
// text may also be a plain number of seconds; hours past 24 are kept (a sum of times).
#include "tbgenlib/CParsedCtrl.h"

class CElapsedTimeEdit : public CParsedCtrl {
    DECLARE_DYNCREATE(CElapsedTimeEdit)
public:
    CElapsedTimeEdit() : CParsedCtrl(DataType::Long, true) {}

    std::string FormatValue(const DataObj& value) const override;
    bool ParseValue(DataObj& value, const std::string& text) const override;

    // "hh:mm" of a number of seconds (seconds dropped).
    static std::string FormatSeconds(long long seconds);
};
