#pragma once
// A typed value bound to a column or a control.
#include <memory>
#include <string>
#include <string_view>

#include "tbgeneric/DbValue.h"
#include "tbgeneric/RuntimeClass.h"
#include "tbgeneric/Types.h"

struct DataType {
    enum : WORD {
        Null = 0,
        String = 1,
        Integer = 2,
        Long = 3,
        Double = 4,
        Money = 5,
        Quantity = 6,
        Percent = 7,
        Date = 8,
        Bool = 9,
        Enum = 10,
    };
};

class DataObj : public CObject {
    DECLARE_DYNAMIC(DataObj)
public:
    virtual WORD GetDataType() const = 0;
    virtual bool IsEmpty() const = 0;
    // Back to the type's empty value.
    virtual void Clear() = 0;
    // Text shown to the user.
    virtual std::string FormatData() const = 0;
    std::string Str() const { return FormatData(); }

    virtual DbValue GetDbValue() const = 0;
    virtual void SetDbValue(const DbValue& value) = 0;
    // SetDbValue of one kind of stored value, without building a DbValue: a reader loading
    // many rows sets each field straight from its column.
    virtual void SetDbInteger(long long value) { SetDbValue(value); }
    virtual void SetDbReal(double value) { SetDbValue(value); }
    virtual void SetDbText(std::string_view text) { SetDbValue(std::string(text)); }
    // The stored form written over `into`, reusing the text it holds: a writer that stores
    // many rows then allocates nothing for each.
    virtual void CopyDbValueTo(DbValue& into) const { into = GetDbValue(); }
    // Copies the value of another data object; across types through the stored form.
    virtual void Assign(const DataObj& other);
    // Equality with the type's own rule: epsilons for numbers, no case for text.
    virtual bool IsEqual(const DataObj& other) const;
    virtual int Compare(const DataObj& other) const;
    virtual std::unique_ptr<DataObj> Clone() const = 0;
    // The value written in an XML document's canonical form: xs:date ("2026-12-14"),
    // xs:dateTime ("2026-12-14T10:20:30", fractions and zone dropped), xs:time into a time of
    // day, xs:boolean, numbers with a '.'; text as it is. False, with the value unchanged,
    // for text that is no such value (empty text clears).
    bool AssignFromXMLString(const std::string& text);

    void SetUpperCase(bool upper = true);
    bool IsUpperCase() const { return m_bUpperCase; }
    void SetReadOnly(bool readOnly = true) { m_bReadOnly = readOnly; }
    bool IsReadOnly() const { return m_bReadOnly || m_bAlwaysReadOnly; }
    void SetAlwaysReadOnly(bool readOnly = true) { m_bAlwaysReadOnly = readOnly; }
    bool IsAlwaysReadOnly() const { return m_bAlwaysReadOnly; }
    void SetModified(bool modified = true) { m_bModified = modified; }
    bool IsModified() const { return m_bModified; }
    // In find mode, what the user types here narrows the search (OnEnableControlsForFind).
    void SetFindable(bool findable = true) { m_bFindable = findable; }
    bool IsFindable() const { return m_bFindable; }
    // Marks a number of seconds as a time of day or a duration, for whatever shows it; the
    // stored value stays the number.
    void SetAsTime(bool asTime = true) { m_bAsTime = asTime; }
    bool IsAsTime() const { return m_bAsTime; }
    // A locked value is left as it is by the calculations that would set it (a document's
    // totals); code that assigns it directly still changes it.
    void SetValueLocked(bool locked = true) { m_bValueLocked = locked; }
    bool IsValueLocked() const { return m_bValueLocked; }

protected:
    DataObj() = default;
    DataObj(const DataObj&) = default;
    DataObj& operator=(const DataObj&) = default;
    // Called when the upper-case flag is switched on, so the held text follows.
    virtual void OnUpperCase() {}

private:
    bool m_bUpperCase = false;
    bool m_bReadOnly = false;
    bool m_bAlwaysReadOnly = false;
    bool m_bModified = false;
    bool m_bAsTime = false;
    bool m_bFindable = false;
    bool m_bValueLocked = false;
};
