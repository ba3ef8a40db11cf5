/*
 * Gives a quantity its own type code, epsilon, three decimals and clone on top of DataDbl.
 */
#pragma once
#include "tbgeneric/DataDbl.h"

// Quantity.
class DataQty : public DataDbl {
    DECLARE_DYNCREATE(DataQty)
public:
    static constexpr double Epsilon = 1e-6;

    DataQty(double value = 0.0) : DataDbl(value) {}
    DataQty(const DataQty&) = default;
    DataQty& operator=(const DataQty& other) = default;
    DataQty& operator=(double value) {
        DataDbl::operator=(value);
        return *this;
    }

    WORD GetDataType() const override { return DataType::Quantity; }
    double GetEpsilon() const override { return Epsilon; }
    int GetDecimals() const override { return 3; }
    // Naming DataQty here keeps the copy's type code and decimals those of a quantity.
    std::unique_ptr<DataObj> Clone() const override { return std::make_unique<DataQty>(*this); }
};
