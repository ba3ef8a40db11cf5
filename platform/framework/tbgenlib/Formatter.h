#pragma once
// A named way of showing values in controls, grid columns and reports. Formatters live in
// the format-style table, where controls find them by name; a library may register its own.
#include <memory>
#include <string>

#include "tbgeneric/CTBNamespace.h"
#include "tbgeneric/RuntimeClass.h"
#include "tbgeneric/Types.h"

class DataObj;

class Formatter : public CObject {
    DECLARE_DYNAMIC(Formatter)
public:
    // Where a style comes from: the application's definitions, or a change the company or
    // the user made to them.
    enum FormatStyleSource { FROM_STANDARD = 0, FROM_COMPANY = 1, FROM_USER = 2 };
    enum Align { ALIGN_LEFT = 0, ALIGN_RIGHT = 1 };

    Formatter(const std::string& name, FormatStyleSource source, const CTBNamespace& owner);
    ~Formatter() override = default;
    Formatter(const Formatter&) = delete;
    Formatter& operator=(const Formatter&) = delete;

    const std::string& GetName() const { return m_Name; }
    FormatStyleSource GetSource() const { return m_Source; }
    // The library that defines the style.
    const CTBNamespace& GetOwner() const { return m_Owner; }
    void SetOwner(const CTBNamespace& owner) { m_Owner = owner; }
    // Whether the company or the user may change the style.
    bool IsEditable() const { return m_bEditable; }
    void SetEditable(bool editable) { m_bEditable = editable; }

    // The text of a value; `padded` fills it on the left to the output width.
    virtual void FormatDataObj(const DataObj& value, std::string& text, bool padded) const;
    std::string FormatData(const DataObj& value) const;
    // Reads typed text into the value; false, with the value unchanged, when it is no value.
    virtual bool UnFormat(const std::string& text, DataObj& value) const;

    virtual bool CanAttachToData(WORD /*dataType*/) const { return true; }
    virtual Align GetDefaultAlign() const { return ALIGN_LEFT; }
    // Width in characters of the text shown and of the text typed, after a change of settings.
    virtual void RecalcWidths() {}
    int GetOutputWidth() const { return m_nOutputWidth; }
    virtual int GetInputWidth() const { return m_nInputWidth; }
    // Separators and the like back to the process's locale.
    virtual void SetToLocale() {}

    // Takes every setting of `other`, its name and owner included.
    virtual void Assign(const Formatter& other);
    // 0 when both show every value alike (name, owner and editability aside).
    virtual int Compare(const Formatter& other) const;
    // True when the settings are still those the class gives a new formatter.
    virtual bool IsSameAsDefault() const;
    // A formatter of the same class with the same settings; null when the class has no
    // dynamic creation.
    std::unique_ptr<Formatter> Clone() const;

protected:
    int m_nOutputWidth = 0;
    int m_nInputWidth = 0;

private:
    std::string m_Name;
    FormatStyleSource m_Source;
    CTBNamespace m_Owner;
    bool m_bEditable = true;
};
