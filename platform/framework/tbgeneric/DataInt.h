/*
 * Holds an int behind the DataObj interface. Database values pass through SetDbInteger, which
 * throws for a number outside 32 bits, before they reach the int assignment that sets the value
 * and calls SetModified.
 */
#pragma once
#include "tbgeneric/DataObj.h"

// Integer for line numbers and counts. Held in 32 bits: pack counts and line numbers
// pass 32767 in real documents.
class DataInt : public DataObj {
    DECLARE_DYNCREATE(DataInt)
public:
    DataInt(int value = 0) : m_Value(value) {}
    DataInt(const DataInt&) = default;
    DataInt& operator=(const DataInt& other) { return *this = other.m_Value; }
    DataInt& operator=(int value) {
        m_Value = value;
        SetModified();
        return *this;
    }

    WORD GetDataType() const override { return DataType::Integer; }
    bool IsEmpty() const override { return m_Value == 0; }
    // Writes the member directly, so SetModified is not called.
    void Clear() override { m_Value = 0; }
    std::string FormatData() const override { return std::to_string(m_Value); }
    // Widened to long long, the integer kind that AsInteger reads back unchanged.
    DbValue GetDbValue() const override { return static_cast<long long>(m_Value); }
    void SetDbValue(const DbValue& value) override;
    void SetDbInteger(long long value) override;
    std::unique_ptr<DataObj> Clone() const override { return std::make_unique<DataInt>(*this); }

    operator int() const { return m_Value; }

private:
    int m_Value;
};
