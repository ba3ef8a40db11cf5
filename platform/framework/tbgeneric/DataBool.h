/*
 * Holds one bool behind the DataObj interface. Both assignments end in the one taking a bool,
 * which also calls SetModified; Clear and the constructors set the value without that call.
 */
#pragma once
#include "tbgeneric/DataObj.h"

// Flag, stored as 1 or 0.
class DataBool : public DataObj {
    DECLARE_DYNCREATE(DataBool)
public:
    DataBool(bool value = false) : m_Value(value) {}
    DataBool(const DataBool&) = default;
    DataBool& operator=(const DataBool& other) { return *this = other.m_Value; }
    DataBool& operator=(bool value) {
        m_Value = value;
        SetModified();
        return *this;
    }

    WORD GetDataType() const override { return DataType::Bool; }
    // False is the empty value, so a cleared flag and one set to false look the same.
    bool IsEmpty() const override { return !m_Value; }
    void Clear() override { m_Value = false; }
    std::string FormatData() const override { return m_Value ? "Yes" : "No"; }
    DbValue GetDbValue() const override { return m_Value ? 1LL : 0LL; }
    void SetDbValue(const DbValue& value) override;
    void SetDbInteger(long long value) override;
    std::unique_ptr<DataObj> Clone() const override { return std::make_unique<DataBool>(*this); }

    operator bool() const { return m_Value; }

private:
    bool m_Value;
};
