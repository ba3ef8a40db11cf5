/*
 * Checks namespaces, dotted texts that begin with a type word and go on with application, module,
 * library and object. The parameterised suite turns one namespace into another with SetObjectName
 * and compares the outcome with a namespace parsed from the expected text. The plain tests read
 * single segments, complete short names, apply a default type and compare for equality.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tbgeneric/CTBNamespace.h"

// Failures show the namespace's text rather than its bytes.
void PrintTo(const CTBNamespace& ns, std::ostream* os) {
    *os << ns.ToString();
}

namespace {

// Shared by the tests as the library short names are completed in and as one side of the
// comparisons.
const CTBNamespace kDbl("Library.Calicore.QVServer.Dbl");

// A library namespace turned into the names of the objects it holds.
struct ObjectCase {
    const char* from;
    CTBNamespace::ObjectType type;
    const char* name;
    const char* expected;
};

// gtest finds this overload through the namespace of its argument, so it has to stay beside
// ObjectCase; otherwise a failure prints the bytes of the struct.
void PrintTo(const ObjectCase& c, std::ostream* os) {
    *os << c.from << " as " << CTBNamespace::TypeWord(c.type) << " " << c.name;
}

class SetObjectNameTest : public testing::TestWithParam<ObjectCase> {};

TEST_P(SetObjectNameTest, KeepsApplicationModuleAndLibrary) {
    CTBNamespace ns(GetParam().from);
    ns.SetObjectName(GetParam().type, GetParam().name);
    EXPECT_EQ(ns.ToString(), GetParam().expected);
    EXPECT_EQ(ns.GetType(), GetParam().type);
    // Compares with a freshly parsed namespace, so a changed one must equal it and not merely
    // print the same.
    EXPECT_EQ(ns, CTBNamespace(GetParam().expected));
}

// The cases go down from library to object, across between objects and up again. Going up drops
// the levels below the new type: a library named Dbl turned into module QVServer leaves
// Module.Calicore.QVServer.
INSTANTIATE_TEST_SUITE_P(
    Transformations, SetObjectNameTest,
    testing::Values(ObjectCase{"Library.Calicore.QVServer.Dbl", CTBNamespace::TABLE, "QV_SaleEmpty",
                               "Table.Calicore.QVServer.Dbl.QV_SaleEmpty"},
                    ObjectCase{"Library.Calicore.QVServer.Documents", CTBNamespace::DOCUMENT, "X",
                               "Document.Calicore.QVServer.Documents.X"},
                    ObjectCase{"Document.Calicore.QVServer.Documents.X", CTBNamespace::REPORT, "Y",
                               "Report.Calicore.QVServer.Documents.Y"},
                    ObjectCase{"Table.Calicore.QVServer.Dbl.QV_SaleEmpty", CTBNamespace::TABLE,
                               "QV_Other", "Table.Calicore.QVServer.Dbl.QV_Other"},
                    ObjectCase{"Document.Calicore.QVServer.Documents.X", CTBNamespace::LIBRARY,
                               "Dbl", "Library.Calicore.QVServer.Dbl"},
                    ObjectCase{"Library.Calicore.QVServer.Dbl", CTBNamespace::MODULE, "QVServer",
                               "Module.Calicore.QVServer"}),
    [](const auto& info) {
        // Test names have to be unique and two cases are of type TABLE, so the index is added.
        return std::string(CTBNamespace::TypeWord(info.param.type)) + std::to_string(info.index);
    });

TEST(CTBNamespaceTest, NamesTheSegmentOfEachLevel) {
    const CTBNamespace doc("Document.Calicore.QVServer.Documents.WineCodes");
    EXPECT_EQ(doc.GetApplicationName(), "Calicore");
    // A level is asked for by its type; without an argument the answer is the last segment, the
    // object's own name.
    EXPECT_EQ(doc.GetObjectName(CTBNamespace::MODULE), "QVServer");
    EXPECT_EQ(doc.GetObjectName(CTBNamespace::LIBRARY), "Documents");
    EXPECT_EQ(doc.GetObjectName(), "WineCodes");
    EXPECT_EQ(doc.ToUnparsedString(), "Calicore.QVServer.Documents.WineCodes");
    EXPECT_EQ(kDbl.GetObjectName(CTBNamespace::MODULE), "QVServer");
    EXPECT_EQ(kDbl.GetObjectName(), "Dbl");
}

TEST(CTBNamespaceTest, AutoCompletesAShortNameInsideTheLibrary) {
    CTBNamespace hotlink;
    // The type word comes from the requested type, and application, module and library from the
    // third argument.
    ASSERT_TRUE(hotlink.AutoCompleteNamespace(CTBNamespace::HOTLINK, "Vuoti", kDbl));
    EXPECT_EQ(hotlink.ToString(), "HotKeyLink.Calicore.QVServer.Dbl.Vuoti");

    // From an object's namespace the short name lands in the same library.
    CTBNamespace table;
    ASSERT_TRUE(table.AutoCompleteNamespace(CTBNamespace::TABLE, "QV_Other",
                                            CTBNamespace("Table.Calicore.QVServer.Dbl.QV_A")));
    EXPECT_EQ(table.ToString(), "Table.Calicore.QVServer.Dbl.QV_Other");

    // An empty short name or an empty surrounding namespace leaves nothing to complete, and the
    // call returns false.
    EXPECT_FALSE(table.AutoCompleteNamespace(CTBNamespace::TABLE, "", kDbl));
    EXPECT_FALSE(table.AutoCompleteNamespace(CTBNamespace::TABLE, "X", CTBNamespace()));
}

TEST(CTBNamespaceTest, TextWithoutTypeWordTakesTheDefaultType) {
    const CTBNamespace doc("Calicore.QVServer.Documents.X", CTBNamespace::DOCUMENT);
    EXPECT_TRUE(doc.IsValid());
    EXPECT_EQ(doc.ToString(), "Document.Calicore.QVServer.Documents.X");
    EXPECT_EQ(doc, CTBNamespace("Document.Calicore.QVServer.Documents.X"));

    // The same text without a default type is invalid, as are a type word alone and an empty text.
    EXPECT_FALSE(CTBNamespace("Calicore.QVServer.Documents.X").IsValid());
    EXPECT_FALSE(CTBNamespace("Library").IsValid());
    EXPECT_FALSE(CTBNamespace("").IsValid());
}

TEST(CTBNamespaceTest, EqualityIgnoresCaseButNotType) {
    EXPECT_EQ(CTBNamespace("library.calicore.qvserver.DBL"), kDbl);
    EXPECT_EQ(CTBNamespace("library.calicore.qvserver.DBL").GetType(), CTBNamespace::LIBRARY);
    // The segments after the type word are the same, so the type alone makes these two differ.
    EXPECT_NE(CTBNamespace("Module.Calicore.QVServer.Dbl"), kDbl);
    EXPECT_NE(CTBNamespace("Library.Calicore.QVServer.Documents"), kDbl);
}

}  // namespace
