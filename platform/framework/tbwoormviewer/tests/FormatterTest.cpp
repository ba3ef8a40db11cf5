// Named number formats: a library registers them, others find them by name.
#include <gtest/gtest.h>

#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgenlib/CQtaFormatter.h"
#include "tbgenlib/FormatStyleTable.h"

namespace {

// Formats as a library defines them: a name, a base, a count of decimals, and the display
// entry that never groups thousands.
class CTestQtyFormatter : public CQtaFormatter {
    DECLARE_DYNCREATE(CTestQtyFormatter)
public:
    explicit CTestQtyFormatter(const std::string& = "")
        : CQtaFormatter("TestQty", FROM_STANDARD, CTBNamespace()) {
        // Replaces the base's count of decimals, which is 3 for a plain CQtaFormatter.
        m_nDecimals = 5;
    }
    void FormatDataObj(const DataObj& value, std::string& text, bool padded) const override {
        // The last argument turns grouping off, so 1234.5 shows as "1234.50000" and not
        // "1,234.50000".
        CDblFormatter::Format(value, text, padded, false);
    }
};
IMPLEMENT_DYNCREATE(CTestQtyFormatter, CQtaFormatter)

class CTestDepositFormatter : public CDblFormatter {
    DECLARE_DYNCREATE(CTestDepositFormatter)
public:
    explicit CTestDepositFormatter(const std::string& = "")
        : CDblFormatter("TestDepositFmt", FROM_STANDARD, CTBNamespace()) {
        m_nDecimals = 4;
    }
    void FormatDataObj(const DataObj& value, std::string& text, bool padded) const override {
        CDblFormatter::Format(value, text, padded, false);
    }
};
IMPLEMENT_DYNCREATE(CTestDepositFormatter, CDblFormatter)

void RegisterFormatter(Formatter* formatter, const CTBNamespace& library) {
    // The formatter is set up completely before it is handed over, because the login context
    // serves an object other than the one passed to it; a later change to this one need not show
    // there.
    formatter->SetOwner(library);
    formatter->SetEditable(false);
    formatter->RecalcWidths();
    AfxGetStandardFormatStyleTable()->AddFormatter(formatter);
    AfxAddFormatterToLoginContext(formatter);
}

// Looks the formats up in the table in effect, as a user of the library would. One name is written
// in lower case, since case must not matter.
TEST(FormatterTest, NamedFormatsAreFoundByName) {
    const CTBNamespace library("Library.Calicore.QVServer.Components");
    RegisterFormatter(new CTestQtyFormatter(""), library);
    RegisterFormatter(new CTestDepositFormatter(""), library);

    const struct {
        const char* name;
        int decimals;
        double value;
        const char* text;
    } cases[] = {
        {"TestQty", 5, 1234.5, "1234.50000"},
        {"testdepositfmt", 4, -0.00004, "0.0000"},
        {"TestDepositFmt", 4, 1234567.12346, "1234567.1235"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int index = AfxGetFormatStyleTable()->GetFormatIdx(c.name);
        // Stops the test here, since the index is used to fetch the formatter.
        ASSERT_GE(index, 0);
        const auto* formatter =
            dynamic_cast<CDblFormatter*>(AfxGetFormatStyleTable()->GetFormatter(index));
        ASSERT_NE(formatter, nullptr);
        EXPECT_EQ(formatter->GetOwner(), library);
        EXPECT_FALSE(formatter->IsEditable());
        EXPECT_EQ(formatter->GetDecimals(), c.decimals);
        EXPECT_EQ(formatter->FormatData(DataMon(c.value)), c.text);

        DataQty back;
        ASSERT_TRUE(formatter->UnFormat(c.text, back));
        // Compared as text because reading back yields the rounded number: 1234567.12346 comes
        // back as 1234567.1235.
        EXPECT_EQ(formatter->FormatData(back), c.text);
    }
    EXPECT_EQ(AfxGetFormatStyleTable()->GetFormatIdx("TestUnknownFmt"), -1);
    // The index of an unknown name can be passed straight on and gives null.
    EXPECT_EQ(AfxGetFormatStyleTable()->GetFormatter(-1), nullptr);
}

TEST(FormatterTest, TheLoginContextHoldsOnlyTheFormatsHandedToIt) {
    // Added to the standard table only, so the table in effect must not find it.
    const int standard =
        AfxGetStandardFormatStyleTable()->AddFormatter(new CQtaFormatter("TestStandardOnly"));
    EXPECT_EQ(AfxGetStandardFormatStyleTable()->GetFormatIdx("TestStandardOnly"), standard);
    EXPECT_EQ(AfxGetFormatStyleTable()->GetFormatIdx("TestStandardOnly"), -1);

    // A style registered again under its name keeps its index.
    auto* first = new CQtaFormatter("TestAgain");
    const int index = AfxGetStandardFormatStyleTable()->AddFormatter(first);
    AfxAddFormatterToLoginContext(first);
    auto* second = new CQtaFormatter("TestAgain");
    // One decimal instead of the default 3, so that the checks below can tell the second style
    // from the first.
    second->SetDecimals(1);
    EXPECT_EQ(AfxGetStandardFormatStyleTable()->AddFormatter(second), index);
    AfxAddFormatterToLoginContext(second);
    const auto* inEffect =
        dynamic_cast<CDblFormatter*>(AfxGetFormatStyleTable()->GetFormatter("TestAgain"));
    ASSERT_NE(inEffect, nullptr);
    // The login context answers with an object of its own that carries the second style's
    // settings.
    EXPECT_NE(inEffect, second);
    EXPECT_EQ(inEffect->GetDecimals(), 1);
}

// The values are picked for rounding to 2 decimals. 999.999 rounds up to a fourth integer digit
// and so gains a separator; 2.675 lies just below that value in binary and must still give 2.68;
// 1e20 is beyond a 64-bit integer.
TEST(FormatterTest, NumbersShowAndReadBack) {
    CDblFormatter money("TestMoney");
    const struct {
        double value;
        bool grouped;
        const char* text;
    } cases[] = {
        {1234567.891, true, "1,234,567.89"},
        {1234567.891, false, "1234567.89"},
        {-1234.5, true, "-1,234.50"},
        {999.999, true, "1,000.00"},
        {2.675, true, "2.68"},
        {-0.001, true, "0.00"},
        {1e20, false, "100000000000000000000.00"},
    };
    for (const auto& c : cases) {
        std::string text;
        money.Format(DataMon(c.value), text, false, c.grouped);
        EXPECT_EQ(text, c.text) << c.value;
        DataMon back;
        ASSERT_TRUE(money.UnFormat(text, back)) << text;
        // The text holds 2 decimals, so the value read back equals the rounded one and not the
        // original.
        EXPECT_DOUBLE_EQ(back, DataDbl::Round(c.value, 2)) << text;
    }

    // The decimal separator comes first, then the thousands separator.
    money.SetSeparators(',', '.');
    EXPECT_EQ(money.FormatData(DataMon(1234.5)), "1.234,50");
    DataMon typed(7.0);
    // Surrounding blanks are accepted, and the third decimal is rounded away: 1234,567 becomes
    // 1234.57.
    EXPECT_TRUE(money.UnFormat(" 1.234,567 ", typed));
    EXPECT_DOUBLE_EQ(typed, 1234.57);
    // Letters, an exponent, a second decimal comma and a lone sign are refused, and the value read
    // earlier stays untouched.
    for (const char* wrong : {"abc", "1e5", "12,3,4", "-"}) {
        EXPECT_FALSE(money.UnFormat(wrong, typed)) << wrong;
        EXPECT_DOUBLE_EQ(typed, 1234.57) << wrong;
    }
}

TEST(FormatterTest, WidthsFollowTheSettings) {
    CQtaFormatter quantity("TestWidths");
    EXPECT_EQ(quantity.GetDecimals(), 3);
    // Sign, 12 integer digits, decimal separator and 3 decimals make 17; the output adds the 3
    // thousands separators that 12 digits need, making 20.
    EXPECT_EQ(quantity.GetInputWidth(), 1 + 12 + 1 + 3);
    EXPECT_EQ(quantity.GetOutputWidth(), 1 + 12 + 1 + 3 + 3);
    quantity.SetDecimals(0);
    quantity.SetIntegerDigits(6);
    // Brings the widths up to date after the settings changed. Without decimals the separator goes
    // too: 1 + 6 = 7 for input, and one thousands separator makes 8 for output.
    quantity.RecalcWidths();
    EXPECT_EQ(quantity.GetInputWidth(), 7);
    EXPECT_EQ(quantity.GetOutputWidth(), 8);
    std::string text;
    // Padding fills up to the output width on the left: "1,234" has 5 characters, so 3 blanks come
    // before it.
    quantity.FormatDataObj(DataQty(1234.4), text, true);
    EXPECT_EQ(text, "   1,234");
    EXPECT_FALSE(quantity.IsSameAsDefault());
    EXPECT_TRUE(quantity.CanAttachToData(DataType::Quantity));
    EXPECT_FALSE(quantity.CanAttachToData(DataType::Money));
}

}  // namespace
