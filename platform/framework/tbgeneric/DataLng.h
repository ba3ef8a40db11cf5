#pragma once
#include <cstdint>
#include <string>

#include "tbgeneric/DataObj.h"

// 32-bit signed integer: ids and long keys. Marked as a time of day, it holds the seconds
// after midnight and shows them as "HH:MM:SS"; what is stored stays the number.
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
    std::string FormatData() const override;
    DbValue GetDbValue() const override { return static_cast<long long>(m_Value); }
    void SetDbValue(const DbValue& value) override;
    void SetDbInteger(long long value) override;
    std::unique_ptr<DataObj> Clone() const override { return std::make_unique<DataLng>(*this); }

    // Also marks the value as a time (SetAsTime), for whatever shows it.
    void SetAsTimeOfDay(bool timeOfDay = true) {
        m_bTimeOfDay = timeOfDay;
        SetAsTime(timeOfDay);
    }
    bool IsTimeOfDay() const { return m_bTimeOfDay; }
    // "H:MM" or "H:MM:SS", hours 0 to 23, into seconds after midnight; false for any other
    // text, leaving `seconds` as it was.
    static bool ParseTimeOfDay(const std::string& text, std::int32_t& seconds);

    operator std::int32_t() const { return m_Value; }

private:
    std::int32_t m_Value;
    bool m_bTimeOfDay = false;
};
