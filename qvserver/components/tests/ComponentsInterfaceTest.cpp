/*
 * Checks that loading the company registers exactly one window template for the empties' stock
 * view, framed as a slave window and named after the library, and that a document lookup under
 * that name still finds nothing. Assertion reports are cleared before the company is built, so one
 * raised during registration fails the test.
 */
#include <gtest/gtest.h>

#include "qvserver/components/CDStorageVuotiView.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CSlaveFrame.h"
#include "tbges/CBaseApp.h"
#include "testing/ModulesCompany.h"

namespace {

TEST(ComponentsInterfaceTest, TheStockWindowsTemplateIsTheLibrarysOwnSlaveTemplate) {
    ApplicationContext::Get().ClearAssertionReports();
    ModulesCompany company{"HubParts"};
    int found = 0;
    for (const auto& t : AfxGetBaseApp()->GetTemplates()) {
        // Templates are picked by view class, because the lookup by name is expected to return
        // null.
        if (t->GetViewClass() != RUNTIME_CLASS(hubparts::CDStorageVuotiView)) continue;
        ++found;
        EXPECT_EQ(t->GetNamespace().ToString(), "Library.Calicore.QVServer.Components");
        EXPECT_EQ(t->GetFrameClass(), RUNTIME_CLASS(CSlaveFrame));
        // The view's resources are the library's.
        EXPECT_NE(t->GetResourceModule(), nullptr);
    }
    EXPECT_EQ(found, 1);
    // No document is opened under the library's name.
    EXPECT_EQ(AfxGetBaseApp()->FindTemplate("Library.Calicore.QVServer.Components"), nullptr);
    EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
}

}  // namespace
