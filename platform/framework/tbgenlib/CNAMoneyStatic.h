#pragma once
// A money static that shows nothing for an amount not given (zero), without the amount
// format of the grid's other money columns.
#include "tbgenlib/CParsedCtrl.h"

class CNAMoneyStatic : public CParsedCtrl {
    DECLARE_DYNCREATE(CNAMoneyStatic)
public:
    CNAMoneyStatic() : CParsedCtrl(DataType::Money, false) {}
    std::string FormatValue(const DataObj& value) const override;
};
