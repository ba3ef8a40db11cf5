// The inventory-reason document, which the reasons lookup opens: saved, refused and deleted
// without a window; typed into with one, where storages and specificators must exist.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "erp/core/TCustSupp.h"
#include "erp/core/TStorages.h"
#include "erp/inventory/DInventoryReasons.h"
#include "erp/inventory/HKLInventoryReasons.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/CTBToolBar.h"
#include "tbgenlib/MessageBoxScript.h"
#include "tbgenlib/WinDefs.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"

namespace {

using namespace erp;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Row = std::vector<DbValue>;

// The company starts with one storage, SEDE, and one supplier, F1, and no customer is added; the
// second test relies on F1 being found under one type and not under the other.
class InventoryReasonsDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        TStorages storage;
        storage.Storage = "SEDE";
        Insert(storage);
        TCustSupp supplier;
        supplier.CustSuppType = enums::CustSuppSupplier;
        supplier.CustSupp = "F1";
        Insert(supplier);
        CMessageBoxService::Get().ClearUnanswered();
    }
    void TearDown() override {
        // Closing comes before the checks, so that a message box or a transaction left by the
        // closing is caught too.
        manager().CloseAllDocuments();
        EXPECT_THAT(CMessageBoxService::Get().GetUnanswered(), IsEmpty());
        EXPECT_FALSE(company.GetConnection().IsInTransaction());
    }
    CTbCommandManager& manager() { return *company.GetLoader().GetCommandManager(); }
    // The template decides the mode: "BackGround" runs without a window, while "Default" brings
    // the frame, toolbar and view that the typing test needs. The result is null if the document
    // is of another class.
    DInventoryReasons* Open(const std::string& templateName) {
        // The namespace the reasons lookup opens.
        return dynamic_cast<DInventoryReasons*>(
            manager().RunDocument(HKLInventoryReasons().GetAddOnFlyNamespace(), templateName));
    }
    std::vector<Row> Rows(const std::string& sql) { return company.GetConnection().Query(sql); }
    static void Insert(const SqlRecord& record) { InsertRecord(record); }

    ModulesCompany company{"ErpInventory"};
};

// One document stays open through new, save, edit and delete, while further documents try the
// refused codes beside it.
TEST_F(InventoryReasonsDocumentTest, AReasonIsSavedChangedAndDeletedAndItsCodeMustBeNewAndGiven) {
    DInventoryReasons* document = Open("BackGround");
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->NewRecord());
    TInventoryReasons* reason = document->GetReason();
    reason->Reason = "load";
    reason->Description = "Load";
    reason->Phase1ReceivedAction = enums::InventoryActionIncrease;
    reason->StoragePhase1 = "SEDE";
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    const auto stored = Rows(
        "SELECT Reason, Description, Phase1ReceivedAction, StoragePhase1 "
        "FROM ERP_InventoryReasons");
    // The code typed as "load" is stored in upper case. 6291457 is item 1 of enumeration 96, the
    // increase: 96 * 65536 + 1.
    EXPECT_THAT(stored, ElementsAre(Row{"LOAD", "Load", 6291457LL, "SEDE"}));

    // The empty code is refused as missing, and "Load" because it becomes LOAD, which the first
    // document has already stored.
    for (const char* code : {"", "Load"}) {
        SCOPED_TRACE(code);
        DInventoryReasons* other = Open("BackGround");
        ASSERT_TRUE(other->NewRecord());
        other->GetReason()->Reason = code;
        other->GetReason()->Description = "Other";
        EXPECT_FALSE(other->SaveRecord());
        EXPECT_THAT(other->GetMessages()->ToString(),
                    HasSubstr(*code ? "The inventory reason LOAD already exists"
                                    : "The inventory reason needs a code"));
        // A refused save must leave the table as it was: no second row, and the description not
        // overwritten by "Other".
        EXPECT_EQ(Rows("SELECT Reason, Description, Phase1ReceivedAction, StoragePhase1 "
                       "FROM ERP_InventoryReasons"),
                  stored);
        manager().CloseDocument(other);
    }

    // `reason` still points at the record of the first document, which has stayed open. Saving put
    // it out of editing, so EditRecord comes before the change; the new value is item 3 of 96, the
    // reset.
    ASSERT_TRUE(document->EditRecord());
    reason->Phase1ReceivedAction = enums::InventoryActionReset;
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    EXPECT_THAT(Rows("SELECT Phase1ReceivedAction FROM ERP_InventoryReasons"),
                ElementsAre(Row{6291459LL}));
    ASSERT_TRUE(document->DeleteRecord());
    EXPECT_THAT(Rows("SELECT COUNT(*) FROM ERP_InventoryReasons"), ElementsAre(Row{0LL}));
}

// Typing goes through the view's controls, so that each code is looked up when it is entered and
// not only at the save.
TEST_F(InventoryReasonsDocumentTest, TypedStoragesAndSpecificatorsMustExistAsTheirTypeSays) {
    DInventoryReasons* document = Open("Default");
    ASSERT_NE(document, nullptr);
    CAbstractFormView* view = document->GetFirstView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(document->GetMasterFrame()->GetToolBar()->Press(ID_EXTDOC_NEW));
    const auto control = [&](const char* column) {
        return view->Find<CParsedCtrl>(std::string("ERP_InventoryReasons_") + column);
    };
    // Controls are found by table and column name. This one is checked for null before the others
    // are used, so a view without them fails here with a clear message.
    ASSERT_NE(control("Reason"), nullptr);
    EXPECT_TRUE(control("Reason")->SetUserValue("return"));
    // An enumeration value is typed as its number: 6291458 is 96 * 65536 + 2, the decrease.
    EXPECT_TRUE(control("Phase1IssuedAction")->SetUserValue("6291458"));

    // The answers must be in place before the typing that raises the boxes. Both texts show the
    // code in upper case although it is typed in lower case, and the check for unused ones below
    // proves that both boxes appeared.
    MessageBoxScript script;
    script.Expect("NOWHERE: not found");
    script.Expect("F1: not found");
    EXPECT_FALSE(control("StoragePhase1")->SetUserValue("nowhere"));
    EXPECT_TRUE(control("StoragePhase1")->SetUserValue("sede"));
    EXPECT_FALSE(control("SpecificatorPhase1")->SetUserValue("f1")) << "customers by default";
    // 6750209 is 103 * 65536 + 1, the supplier type. The same "f1" that was refused just before is
    // now looked up among the suppliers and accepted.
    EXPECT_TRUE(control("SpecificatorTypePhase1")->SetUserValue("6750209"));
    EXPECT_TRUE(control("SpecificatorPhase1")->SetUserValue("f1"));
    EXPECT_THAT(script.GetUnused(), IsEmpty());

    // The stored row shows that the refused values left nothing behind: the storage is SEDE, and
    // F1 stands with its supplier type.
    ASSERT_TRUE(document->GetMasterFrame()->GetToolBar()->Press(ID_EXTDOC_SAVE));
    EXPECT_THAT(Rows("SELECT Reason, Phase1IssuedAction, StoragePhase1, SpecificatorTypePhase1, "
                     "SpecificatorPhase1 FROM ERP_InventoryReasons"),
                ElementsAre(Row{"RETURN", 6291458LL, "SEDE", 6750209LL, "F1"}));
}

}  // namespace
