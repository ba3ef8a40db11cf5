/*
 * Checks run-time class information: walking the base chain, finding a class by name and creating
 * objects from it. The stub documents get their descriptions from macros, while the last fixture
 * builds descriptions by hand and registers them with CRuntimeClassRegistrar objects, whose
 * lifetime stands for a loaded library. Lookups read a registry shared by the whole program, so a
 * registration must end with the object that made it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataDbl.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataPerc.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/RuntimeClass.h"
#include "tbgeneric/StrUtil.h"

// A chain of three: an abstract document, a creatable one and a creatable refinement.
class CAbstractDocStub : public CObject {
    // DECLARE_DYNAMIC gives the class a name and a base but no creation; the DYNCREATE macros
    // below add that.
    DECLARE_DYNAMIC(CAbstractDocStub)
};
IMPLEMENT_DYNAMIC(CAbstractDocStub, CObject)

class CSaleDocStub : public CAbstractDocStub {
    DECLARE_DYNCREATE(CSaleDocStub)
};
IMPLEMENT_DYNCREATE(CSaleDocStub, CAbstractDocStub)

class CSaleDocEmptyStub : public CSaleDocStub {
    DECLARE_DYNCREATE(CSaleDocEmptyStub)
};
IMPLEMENT_DYNCREATE(CSaleDocEmptyStub, CSaleDocStub)

namespace {

// Gives null both for an unknown name and for a class that cannot be created. The caller owns the
// object, and the unique_ptr deletes it.
std::unique_ptr<CObject> Create(const char* name) {
    const CRuntimeClass* cls = CRuntimeClass::FromName(name);
    return std::unique_ptr<CObject>(cls ? cls->CreateObject() : nullptr);
}

TEST(RuntimeClassTest, IsKindOfFollowsTheBaseChainUpwardsOnly) {
    const CSaleDocEmptyStub empty;
    // Asking through the base reference shows that the answer comes from the object and not from
    // the declared type.
    const CObject& asObject = empty;
    EXPECT_EQ(asObject.GetRuntimeClass(), RUNTIME_CLASS(CSaleDocEmptyStub));
    EXPECT_TRUE(asObject.IsKindOf(RUNTIME_CLASS(CSaleDocEmptyStub)));
    EXPECT_TRUE(asObject.IsKindOf(RUNTIME_CLASS(CSaleDocStub)));
    EXPECT_TRUE(asObject.IsKindOf(RUNTIME_CLASS(CAbstractDocStub)));
    EXPECT_TRUE(asObject.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(asObject.IsKindOf(RUNTIME_CLASS(DataObj)));

    const CSaleDocStub sale;
    EXPECT_FALSE(sale.IsKindOf(RUNTIME_CLASS(CSaleDocEmptyStub)));
    // DataMon has DataDbl in its base chain but not DataQty, although all three hold numbers.
    EXPECT_TRUE(DataMon().IsKindOf(RUNTIME_CLASS(DataDbl)));
    EXPECT_FALSE(DataMon().IsKindOf(RUNTIME_CLASS(DataQty)));
}

// A library that does not link the host's class recognises it by name, in any case.
TEST(RuntimeClassTest, AClassIsRecognisedByItsNameOrByABaseClassName) {
    const CSaleDocEmptyStub empty;
    EXPECT_TRUE(IsClassNamed(&empty, "csaledocemptystub"));
    // IsClassNamed looks at the object's own class alone, while IsKindOfNamed goes on through its
    // bases. Both ignore case.
    EXPECT_FALSE(IsClassNamed(&empty, "CSaleDocStub"));
    EXPECT_TRUE(IsKindOfNamed(&empty, "CSALEDOCSTUB"));
    EXPECT_TRUE(IsKindOfNamed(&empty, "CAbstractDocStub"));
    const CSaleDocStub sale;
    EXPECT_FALSE(IsKindOfNamed(&sale, "CSaleDocEmptyStub"));
    // A null object is of no class, not even of the root class.
    EXPECT_FALSE(IsClassNamed(nullptr, "CObject"));
    EXPECT_FALSE(IsKindOfNamed(nullptr, "CObject"));
}

TEST(RuntimeClassTest, CreatesTheNamedClass) {
    const auto empty = Create("CSaleDocEmptyStub");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetRuntimeClass(), RUNTIME_CLASS(CSaleDocEmptyStub));
    // The class information could be right on a wrong object, so the C++ type is checked too.
    EXPECT_NE(dynamic_cast<CSaleDocEmptyStub*>(empty.get()), nullptr);

    const auto sale = Create("CSaleDocStub");
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->GetRuntimeClass(), RUNTIME_CLASS(CSaleDocStub));
    // A qualified name is the library's namespace, a colon and the class name.
    EXPECT_EQ(RUNTIME_CLASS(CSaleDocStub)->GetQualifiedName(), "Test.tbgeneric_tests:CSaleDocStub");
}

TEST(RuntimeClassTest, NonDynamicClassesCreateNothing) {
    EXPECT_FALSE(RUNTIME_CLASS(CAbstractDocStub)->IsDynamic());
    // Asking a class without creation for an object gives null, so callers have to check the
    // result.
    EXPECT_EQ(RUNTIME_CLASS(CAbstractDocStub)->CreateObject(), nullptr);
    EXPECT_EQ(Create("CAbstractDocStub"), nullptr);
    EXPECT_EQ(Create("DataObj"), nullptr);
    EXPECT_EQ(Create("NoSuchClass"), nullptr);
}

// Records bind their columns to data objects created by class name.
TEST(RuntimeClassTest, EveryDataObjectIsCreatableByName) {
    const std::pair<const char*, WORD> cases[] = {
        {"DataStr", DataType::String},   {"DataInt", DataType::Integer},
        {"DataLng", DataType::Long},     {"DataDbl", DataType::Double},
        {"DataMon", DataType::Money},    {"DataQty", DataType::Quantity},
        {"DataPerc", DataType::Percent}, {"DataDate", DataType::Date},
        {"DataBool", DataType::Bool},    {"DataEnum", DataType::Enum},
    };
    for (const auto& [name, type] : cases) {
        const auto object = Create(name);
        // A dynamic_cast of null gives null, so an unknown name also stops at the assertion below
        // and is never dereferenced.
        const auto* data = dynamic_cast<const DataObj*>(object.get());
        ASSERT_NE(data, nullptr) << name;
        EXPECT_EQ(data->GetDataType(), type) << name;
        // The std::string makes this a comparison of characters; two char pointers would be
        // compared by address.
        EXPECT_EQ(std::string(data->GetRuntimeClass()->m_lpszClassName), name);
        EXPECT_TRUE(data->IsEmpty()) << name;
    }
}

// Two system libraries repeat the name of a host class, and they load before the host's
// class registers, so the order of loading cannot decide a plain lookup.
class SameNameInSeveralLibrariesTest : public testing::Test {
protected:
    static constexpr const char* kDbl = "Library.Calicore.QVServer.Dbl";
    static constexpr const char* kDocuments = "Library.Calicore.Vuoti.Documents";

    // The descriptions come before the registrars that point to them. Members are destroyed in
    // reverse order, so each registration ends while its description still exists.
    const CRuntimeClass m_DblClass{"CStockMovement", RUNTIME_CLASS(CObject), nullptr, kDbl};
    const CRuntimeClass m_DocumentsClass{"CStockMovement", RUNTIME_CLASS(CObject), nullptr,
                                         kDocuments};
    // Same class name, but a namespace outside Library.Calicore; it registers after the others.
    const CRuntimeClass m_HostClass{"CStockMovement", RUNTIME_CLASS(CObject), nullptr,
                                    "Erp.Inventory"};
    // No host class has this name, so a plain lookup has to settle for the system library's.
    const CRuntimeClass m_SystemOnly{"CVuotiOnly", RUNTIME_CLASS(CObject), nullptr, kDocuments};

    CRuntimeClassRegistrar m_DblLoaded{&m_DblClass};
    CRuntimeClassRegistrar m_DocumentsLoaded{&m_DocumentsClass};
    CRuntimeClassRegistrar m_SystemOnlyLoaded{&m_SystemOnly};
    // Optional, so that a test can end this one registration early and so unload the class.
    std::optional<CRuntimeClassRegistrar> m_HostLoaded{&m_HostClass};
};

TEST_F(SameNameInSeveralLibrariesTest, APlainNameFindsTheHostClass) {
    // The descriptions share one name, so the tests tell them apart by address.
    EXPECT_EQ(CRuntimeClass::FromName("CStockMovement"), &m_HostClass);
    EXPECT_EQ(CRuntimeClass::FromName("CVuotiOnly"), &m_SystemOnly);
}

TEST_F(SameNameInSeveralLibrariesTest, AQualifiedNameFindsThatLibrarysClass) {
    EXPECT_EQ(CRuntimeClass::FromName("Library.Calicore.Vuoti.Documents:CStockMovement"),
              &m_DocumentsClass);
    EXPECT_EQ(CRuntimeClass::FromName("library.calicore.qvserver.dbl:CStockMovement"), &m_DblClass);
    // A qualified name never falls back to another library: an unknown library finds nothing, and
    // neither does a class that exists only elsewhere.
    EXPECT_EQ(CRuntimeClass::FromName("Library.Calicore.Other.Dbl:CStockMovement"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("Library.Calicore.QVServer.Dbl:CVuotiOnly"), nullptr);
    // Each qualified name has to lead back to the very description it came from.
    for (const CRuntimeClass* cls : {&m_DblClass, &m_DocumentsClass, &m_HostClass})
        EXPECT_EQ(CRuntimeClass::FromName(cls->GetQualifiedName()), cls);
}

TEST_F(SameNameInSeveralLibrariesTest, AnUnloadedClassIsNoLongerFound) {
    // Destroys the registrar, which takes the host's class out of the registry.
    m_HostLoaded.reset();
    const CRuntimeClass* found = CRuntimeClass::FromName("CStockMovement");
    // With the host gone, either system class may answer; the test does not fix an order between
    // them.
    EXPECT_TRUE(found == &m_DblClass || found == &m_DocumentsClass);
    EXPECT_EQ(CRuntimeClass::FromName("Erp.Inventory:CStockMovement"), nullptr);
    EXPECT_EQ(CRuntimeClass::AllNamed("CStockMovement").size(), 2u);
}

}  // namespace
