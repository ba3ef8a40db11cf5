// The sales documents' button that opens their advertising movement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/CTBToolBar.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTbCommandManager.h"
#include "testing/ModulesCompany.h"

namespace {

// Same value as ID_MATERIALE_PUBBLICITARIO, repeated here, so the two must change together.
constexpr UINT kButton = 28116;

class CDAdvMovimentToolbarTest : public ::testing::Test {
protected:
    // The responder holds a reference to a vector local to the test body, already destroyed by
    // now. It is cleared before the documents close, so a box raised while closing cannot write to
    // it.
    void TearDown() override {
        CMessageBoxService::Get().SetResponder(nullptr);
        AfxGetTbCmdManager()->CloseAllDocuments();
    }
    // Gives null when the document does not open or has no frame, so callers assert on the result
    // before using it.
    static CTBToolBar* ToolBarOf(const char* ns) {
        CAbstractFormDoc* document = AfxGetTbCmdManager()->RunDocument(ns, "Default");
        return document && document->GetMasterFrame() ? document->GetMasterFrame()->GetToolBar()
                                                      : nullptr;
    }

    ModulesCompany company{"PactSalesHooks"};
};

TEST_F(CDAdvMovimentToolbarTest, SaysWhenTheDocumentHasNoMovementYet) {
    CTBToolBar* delivery = ToolBarOf("ERP.Sales.Documents.DeliveryNotes");
    ASSERT_NE(delivery, nullptr);
    EXPECT_FALSE(delivery->HasButton(kButton));
    CTBToolBar* invoice = ToolBarOf("ERP.Sales.Documents.Invoice");
    ASSERT_NE(invoice, nullptr);
    ASSERT_TRUE(invoice->HasButton(kButton));
    std::vector<std::string> boxes;
    // Answers each box with OK and keeps its text for the check below.
    CMessageBoxService::Get().SetResponder([&boxes](const MessageBoxRequest& request) {
        boxes.push_back(request.text);
        return std::optional<int>(IDOK);
    });
    invoice->Press(kButton);
    // Comparing the whole vector also proves that one press raises exactly one box.
    EXPECT_EQ(boxes, std::vector<std::string>{
                         "Non c'è un movimento di Materiale pubblicitario associato..."});
}

}  // namespace
