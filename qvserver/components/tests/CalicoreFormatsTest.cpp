// The four named number formats, as the host finds them once the library is loaded.
#include <gtest/gtest.h>

#include "qvserver/components/CCalicoreCapacitaFormatter.h"
#include "qvserver/components/CCalicoreDepositFormatter.h"
#include "qvserver/components/CCalicoreDoubleFormatter.h"
#include "qvserver/components/CCalicoreQtyFormatter.h"
#include "qvserver/components/CalicoreFormats.h"
#include "tbgeneric/DataDbl.h"
#include "tbgenlib/FormatStyleTable.h"
#include "testing/ModulesCompany.h"

namespace {

using namespace hubparts;

// Walks the four formats through both tables and compares class, owner, decimals and output, so a
// format registered in one table alone fails.
TEST(CalicoreFormatsTest, TheLoadedLibraryRegistersFourFixedFormatsInBothTables) {
    // Loading the company registers the formats, so it must come before the lookups and stay alive
    // while the formatters are used.
    ModulesCompany company("HubParts");
    const struct {
        const char* name;
        const CRuntimeClass* cls;
        const CRuntimeClass* base;
        int decimals;
        const char* shown;
    } cases[] = {
        {"CalicoreQty", RUNTIME_CLASS(CCalicoreQtyFormatter), RUNTIME_CLASS(CQtaFormatter), 5,
         "-1234567.89124"},
        {"CalicoreCapacity", RUNTIME_CLASS(CCalicoreCapacitaFormatter),
         RUNTIME_CLASS(CQtaFormatter), 3, "-1234567.891"},
        {"CalicoreDoubleFmt", RUNTIME_CLASS(CCalicoreDoubleFormatter), RUNTIME_CLASS(CDblFormatter),
         3, "-1234567.891"},
        {"CalicoreDepositFmt", RUNTIME_CLASS(CCalicoreDepositFormatter),
         RUNTIME_CLASS(CDblFormatter), 4, "-1234567.8912"},
    };
    // The constants that other code uses to ask for a format must equal the registered names, or a
    // lookup through them would miss.
    EXPECT_STREQ(szCalicoreQtaFmt, cases[0].name);
    EXPECT_STREQ(szCalicoreCapacitaFmt, cases[1].name);
    EXPECT_STREQ(szCalicoreDoubleFmt, cases[2].name);
    EXPECT_STREQ(szCalicoreDepositFmt, cases[3].name);

    const CTBNamespace library("Library.Calicore.QVServer.Components");
    // Negative, with seven integer digits and six decimals, so one value shows the sign, the lack
    // of separators and the rounding: five decimals end in .89124, four in .8912 and three in
    // .891.
    const DataDbl value(-1234567.891235);
    for (const auto& c : cases) {
        for (FormatStyleTable* table :
             {AfxGetStandardFormatStyleTable(), AfxGetFormatStyleTable()}) {
            // A negative index means the name is not registered; the test stops there, as the
            // index is used to fetch the formatter.
            const int index = table->GetFormatIdx(c.name);
            ASSERT_GE(index, 0) << c.name;
            const auto* format = dynamic_cast<const CDblFormatter*>(table->GetFormatter(index));
            ASSERT_NE(format, nullptr) << c.name;
            // The class must match exactly, while the base is tested with IsKindOf, which also
            // accepts classes further up the chain.
            EXPECT_EQ(format->GetRuntimeClass(), c.cls) << c.name;
            EXPECT_TRUE(format->IsKindOf(c.base)) << c.name;
            EXPECT_FALSE(format->IsEditable()) << c.name;
            EXPECT_EQ(format->GetOwner(), library) << c.name;
            EXPECT_EQ(format->GetDecimals(), c.decimals) << c.name;
            // The display shows no thousand separators, and the widths fit the decimals.
            EXPECT_EQ(format->FormatData(value), c.shown) << c.name;
            // The last argument asks for padded text, whose length must equal the declared output
            // width; unpadded text such as -1234567.891 is not measured against it.
            std::string padded;
            format->FormatDataObj(value, padded, true);
            EXPECT_EQ(static_cast<int>(padded.size()), format->GetOutputWidth()) << c.name;
            EXPECT_TRUE(format->IsSameAsDefault()) << c.name;
        }
    }
}

}  // namespace
