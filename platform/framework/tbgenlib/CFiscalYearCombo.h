#pragma once
// A combo of the company's fiscal years on an integer year; the fiscal-years lookup given
// with its link lists the years and checks a typed one.
#include "tbgenlib/CParsedCtrl.h"

class CFiscalYearCombo : public CParsedCtrl {
    DECLARE_DYNCREATE(CFiscalYearCombo)
public:
    CFiscalYearCombo() : CParsedCtrl(DataType::Integer, true) {}
};
