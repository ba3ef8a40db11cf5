/*
 * Holds a text whose changes pass through assignment or SetDbText, which apply the upper-case flag
 * and mark the object modified. Construction and Clear do neither, so a caller that clears a value
 * must set the modified flag itself when it matters.
 */
#pragma once
#include "tbgeneric/DataObj.h"

// Text. Codes are marked upper case and compare without regard to ASCII case.
class DataStr : public DataObj {
    DECLARE_DYNCREATE(DataStr)
public:
    DataStr() = default;
    // The pointer must not be null, as std::string is built from it.
    DataStr(const char* text) : m_Value(text) {}
    DataStr(std::string text) : m_Value(std::move(text)) {}
    DataStr(const DataStr&) = default;
    // Takes only the other's text, under this object's own flags; the copy constructor takes the
    // flags too.
    DataStr& operator=(const DataStr& other);
    DataStr& operator=(const std::string& text);
    DataStr& operator=(const char* text) { return *this = std::string(text); }

    WORD GetDataType() const override { return DataType::String; }
    bool IsEmpty() const override { return m_Value.empty(); }
    void Clear() override { m_Value.clear(); }
    std::string FormatData() const override { return m_Value; }
    DbValue GetDbValue() const override { return m_Value; }
    void SetDbValue(const DbValue& value) override;
    void SetDbText(std::string_view text) override;
    void CopyDbValueTo(DbValue& into) const override;
    int Compare(const DataObj& other) const override;
    bool IsEqual(const DataObj& other) const override;
    std::unique_ptr<DataObj> Clone() const override { return std::make_unique<DataStr>(*this); }

    const std::string& GetString() const { return m_Value; }
    operator const std::string&() const { return m_Value; }
    bool operator==(const DataStr& other) const { return IsEqual(other); }
    bool operator==(const std::string& text) const;
    bool operator==(const char* text) const { return *this == std::string(text); }

protected:
    void OnUpperCase() override;

private:
    std::string m_Value;
};
