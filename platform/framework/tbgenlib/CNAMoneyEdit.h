#pragma once
// A money edit that shows nothing for an amount not given (zero), as a unit value still
// to be typed; otherwise a money edit.
#include "tbgenlib/CParsedCtrl.h"

class CNAMoneyEdit : public CParsedCtrl {
    DECLARE_DYNCREATE(CNAMoneyEdit)
public:
    CNAMoneyEdit() : CParsedCtrl(DataType::Money, true) {}
    std::string FormatValue(const DataObj& value) const override;
};
