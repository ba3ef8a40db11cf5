/*
 * Checks that each document in a fixed table is registered with two templates under one namespace,
 * one with the host's frame and the document's own view, one with the windowless frame and view. A
 * final count compares the table with what the application has registered, so the two must be kept
 * in step.
 */
#include <gtest/gtest.h>

#include <string>

#include "erp/core/CHostMasterFrame.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/ADMFrame.h"
#include "tbgenlib/ADMView.h"
#include "tbges/CBaseApp.h"
#include "testing/ModulesCompany.h"

namespace {

struct Registered {
    // The last part of the namespace, to which the test adds the library's prefix.
    const char* name;
    // Classes are compared by their runtime names, so the test needs none of the document or view
    // headers.
    const char* documentClass;
    const char* viewClass;
    // The template's name is part of the lookup: four documents use Unattended and three
    // BackGround.
    const char* windowless;
};

// Every document of the library, each with its window and its windowless template.
constexpr Registered kDocuments[] = {
    {"CalicoreDefault", "DCalicoreDefault", "CCalicoreDefaultView", "Unattended"},
    {"AnagraficaDistinta", "DDistinteVuoti", "CDistinteVuotiView", "Unattended"},
    {"WineCodes", "DWineCodes", "CWineCodesView", "Unattended"},
    {"Denomination", "DDenomination", "CDenominationView", "Unattended"},
    {"DeliveryNotes", "DDNVuoti", "CDNVuotiView", "BackGround"},
    {"AccInvoice", "DAccInvoiceVuoti", "CAccInvoiceVuotiView", "BackGround"},
    {"ReturnsFromCustomer", "DReturnsCustVuoti", "CReturnsCustVuotiViewView", "BackGround"},
};

TEST(DocumentsInterfaceTest, EachDocumentHasItsWindowAndItsWindowlessTemplate) {
    ApplicationContext::Get().ClearAssertionReports();
    // Set up after the reports are cleared, so assertions raised while the modules load count in
    // the last check.
    ModulesCompany company{"HubForms"};
    for (const Registered& doc : kDocuments) {
        SCOPED_TRACE(doc.name);
        const std::string ns = std::string("Document.Calicore.QVServer.Documents.") + doc.name;
        const CDocTemplate* window = AfxGetBaseApp()->FindTemplate(ns, "Default");
        ASSERT_NE(window, nullptr);
        EXPECT_STREQ(window->GetDocumentClass()->m_lpszClassName, doc.documentClass);
        EXPECT_EQ(window->GetFrameClass(), RUNTIME_CLASS(erp::CHostMasterFrame));
        EXPECT_STREQ(window->GetViewClass()->m_lpszClassName, doc.viewClass);
        EXPECT_EQ(window->GetModuleName(), "QVServer");
        EXPECT_NE(window->GetResourceModule(), nullptr);

        const CDocTemplate* windowless = AfxGetBaseApp()->FindTemplate(ns, doc.windowless);
        ASSERT_NE(windowless, nullptr);
        // Both templates share the document class and the resources; only frame and view differ.
        EXPECT_EQ(windowless->GetDocumentClass(), window->GetDocumentClass());
        EXPECT_EQ(windowless->GetFrameClass(), RUNTIME_CLASS(ADMFrame));
        EXPECT_EQ(windowless->GetViewClass(), RUNTIME_CLASS(ADMView));
        EXPECT_EQ(windowless->GetResourceModule(), window->GetResourceModule());
        // The window's template comes first: a namespace opened without a name gets it.
        EXPECT_EQ(AfxGetBaseApp()->FindTemplate(ns), window);
    }
    int own = 0;
    for (const auto& t : AfxGetBaseApp()->GetTemplates())
        if (t->GetNamespace().ToString().starts_with("Document.Calicore.QVServer.Documents."))
            ++own;
    // Seven documents with two templates each make 14. A document registered under this prefix but
    // not listed in the table fails here.
    EXPECT_EQ(own, 2 * static_cast<int>(std::size(kDocuments)));
    EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
}

}  // namespace
