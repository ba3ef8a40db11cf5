#pragma once
#include "tbgeneric/DataObj.h"

// Enumerated value, held as tag * 65536 + item. A column accepts another tag's value.
class DataEnum : public DataObj {
    DECLARE_DYNCREATE(DataEnum)
public:
    DataEnum(DWORD value = 0) : m_Value(value) {}
    DataEnum(WORD tag, WORD item) : m_Value(MakeValue(tag, item)) {}
    DataEnum(const DataEnum&) = default;
    DataEnum& operator=(const DataEnum& other) { return *this = other.m_Value; }
    DataEnum& operator=(DWORD value) {
        m_Value = value;
        SetModified();
        return *this;
    }

    static constexpr DWORD MakeValue(WORD tag, WORD item) { return DWORD(tag) * 65536u + item; }

    WORD GetDataType() const override { return DataType::Enum; }
    // The first item is the column default, whatever the tag, so a cleared value is empty.
    bool IsEmpty() const override { return GetItemValue() == 0; }
    // Keeps the tag, back to its first item.
    void Clear() override { m_Value = MakeValue(GetTagValue(), 0); }
    std::string FormatData() const override { return std::to_string(m_Value); }
    DbValue GetDbValue() const override { return static_cast<long long>(m_Value); }
    void SetDbValue(const DbValue& value) override;
    void SetDbInteger(long long value) override;
    std::unique_ptr<DataObj> Clone() const override { return std::make_unique<DataEnum>(*this); }

    DWORD GetValue() const { return m_Value; }
    WORD GetTagValue() const { return static_cast<WORD>(m_Value >> 16); }
    WORD GetItemValue() const { return static_cast<WORD>(m_Value & 0xFFFF); }
    operator DWORD() const { return m_Value; }

private:
    DWORD m_Value;
};
