/*
 * Adapts DataDbl to money: the base's emptiness test, comparison and display ask the virtual
 * GetEpsilon and GetDecimals, so overriding these is enough.
 */
#pragma once
#include "tbgeneric/DataDbl.h"

// Money amount.
class DataMon : public DataDbl {
    DECLARE_DYNCREATE(DataMon)
public:
    // Amounts closer than 0.00001 compare as equal.
    static constexpr double Epsilon = 1e-5;

    DataMon(double value = 0.0) : DataDbl(value) {}
    DataMon(const DataMon&) = default;
    DataMon& operator=(const DataMon& other) = default;
    DataMon& operator=(double value) {
        DataDbl::operator=(value);
        return *this;
    }

    WORD GetDataType() const override { return DataType::Money; }
    double GetEpsilon() const override { return Epsilon; }
    int GetDecimals() const override { return 2; }
    std::unique_ptr<DataObj> Clone() const override { return std::make_unique<DataMon>(*this); }
};
