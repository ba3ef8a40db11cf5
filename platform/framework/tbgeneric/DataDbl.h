#pragma once
#include "tbgeneric/DataObj.h"

// Plain double; the base of money, quantities and percentages, which differ in their
// epsilon and their display.
class DataDbl : public DataObj {
    DECLARE_DYNCREATE(DataDbl)
public:
    DataDbl(double value = 0.0) : m_Value(value) {}
    DataDbl(const DataDbl&) = default;
    DataDbl& operator=(const DataDbl& other) { return *this = other.m_Value; }
    DataDbl& operator=(double value) {
        m_Value = value;
        SetModified();
        return *this;
    }

    WORD GetDataType() const override { return DataType::Double; }
    bool IsEmpty() const override;
    void Clear() override { m_Value = 0.0; }
    std::string FormatData() const override;
    DbValue GetDbValue() const override { return m_Value; }
    void SetDbValue(const DbValue& value) override;
    void SetDbInteger(long long value) override { *this = static_cast<double>(value); }
    void SetDbReal(double value) override { *this = value; }
    int Compare(const DataObj& other) const override;
    std::unique_ptr<DataObj> Clone() const override { return std::make_unique<DataDbl>(*this); }

    // The largest size of a number typed or stored: beyond 10^12 a double no longer keeps
    // three decimals exact, and products of such amounts and quantities run to infinity.
    static constexpr double kMaxMagnitude = 1e12;
    // Finite and within kMaxMagnitude: what a number column may hold.
    static bool IsStorable(double value) {
        return value >= -kMaxMagnitude && value <= kMaxMagnitude;
    }

    virtual double GetEpsilon() const { return 1e-9; }
    virtual int GetDecimals() const { return 6; }
    // Rounds the held value half away from zero.
    void Round(int decimals);
    static double Round(double value, int decimals);

    double GetValue() const { return m_Value; }
    operator double() const { return m_Value; }

private:
    double m_Value;
};
