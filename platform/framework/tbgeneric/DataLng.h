#pragma once
#include <cstdint>

#include "tbgeneric/DataObj.h"

// 32-bit signed integer: ids and long keys.
class DataLng : public DataObj {
    DECLARE_DYNCREATE(DataLng)
public:
    DataLng(std::int32_t value = 0) : m_Value(value) {}
    DataLng(const DataLng&) = default;
    DataLng& operator=(const DataLng& other) { return *this = other.m_Value; }
    DataLng& operator=(std::int32_t value) {
        m_Value = value;
        SetModified();
        return *this;
    }

    WORD GetDataType() const override { return DataType::Long; }
    bool IsEmpty() const override { return m_Value == 0; }
    void Clear() override { m_Value = 0; }
    std::string FormatData() const override { return std::to_string(m_Value); }
    DbValue GetDbValue() const override { return static_cast<long long>(m_Value); }
    void SetDbValue(const DbValue& value) override;
    std::unique_ptr<DataObj> Clone() const override { return std::make_unique<DataLng>(*this); }

    operator std::int32_t() const { return m_Value; }

private:
    std::int32_t m_Value;
};
