/*
 * Gives a percentage its own type code, epsilon, two decimals and clone on top of DataDbl.
 */
#pragma once
#include "tbgeneric/DataDbl.h"

// Percentage.
class DataPerc : public DataDbl {
    DECLARE_DYNCREATE(DataPerc)
public:
    static constexpr double Epsilon = 1e-6;

    DataPerc(double value = 0.0) : DataDbl(value) {}
    DataPerc(const DataPerc&) = default;
    DataPerc& operator=(const DataPerc& other) = default;
    // Assigns a plain number directly; without this overload it would first be converted to a
    // temporary DataPerc.
    DataPerc& operator=(double value) {
        DataDbl::operator=(value);
        return *this;
    }

    WORD GetDataType() const override { return DataType::Percent; }
    double GetEpsilon() const override { return Epsilon; }
    int GetDecimals() const override { return 2; }
    std::unique_ptr<DataObj> Clone() const override { return std::make_unique<DataPerc>(*this); }
};
