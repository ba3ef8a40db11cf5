#pragma once
// Numbers with a fixed count of decimals: doubles, money, quantities, percentages. Shown
// with '.' for decimals and ',' between thousands unless SetToLocale or SetSeparators says
// otherwise; never in exponent form.
#include "tbgenlib/Formatter.h"

class CDblFormatter : public Formatter {
    DECLARE_DYNCREATE(CDblFormatter)
public:
    explicit CDblFormatter(const std::string& name = "Double",
                           FormatStyleSource source = FROM_STANDARD,
                           const CTBNamespace& owner = CTBNamespace());

    int GetDecimals() const { return m_nDecimals; }
    void SetDecimals(int decimals);
    int GetIntegerDigits() const { return m_nIntegerDigits; }
    void SetIntegerDigits(int digits);
    char GetDecimalSeparator() const { return m_DecimalSeparator; }
    char GetThousandSeparator() const { return m_ThousandSeparator; }
    // Ignored when the two are equal.
    void SetSeparators(char decimal, char thousand);

    // The display form: the full form with thousands grouped.
    void FormatDataObj(const DataObj& value, std::string& text, bool padded) const override;
    // The value rounded half away from zero to the decimals; `grouped` puts the thousand
    // separator in the integer part.
    virtual void Format(const DataObj& value, std::string& text, bool padded, bool grouped) const;
    // Accepts either form, spaces around it, and more decimals (rounded to the formatter's).
    bool UnFormat(const std::string& text, DataObj& value) const override;

    bool CanAttachToData(WORD dataType) const override;
    Align GetDefaultAlign() const override { return ALIGN_RIGHT; }
    void RecalcWidths() override;
    void SetToLocale() override;
    void Assign(const Formatter& other) override;
    int Compare(const Formatter& other) const override;

protected:
    int m_nDecimals = 2;
    int m_nIntegerDigits = 12;
    char m_DecimalSeparator = '.';
    char m_ThousandSeparator = ',';
};
