// The library's fourteen templates, and each document opened by every form of its namespace
// and from the lookups of the excise tables.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "erp/core/CHostMasterFrame.h"
#include "qvteleaccise/dbl/HKLCausaliContrassegni.h"
#include "qvteleaccise/dbl/HKLCausaliMovimentazione.h"
#include "qvteleaccise/dbl/HKLPeriodi.h"
#include "qvteleaccise/dbl/HKLRegistri.h"
#include "qvteleaccise/documents/UIDAAElettronico.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/ADMFrame.h"
#include "tbgenlib/ADMView.h"
#include "tbges/CBaseApp.h"
#include "tbges/CDocTemplate.h"
#include "tbges/CTbCommandManager.h"
#include "testing/ModulesCompany.h"

namespace {

// Checks that the excise documents are registered and can be opened in the ways the host opens
// them. The table below is the single source of expected names and classes, and its order is part
// of the test. The first test compares the registered templates with it, then opens each document
// by several spellings of its namespace and once without a window. The second starts from the
// lookups, whose own namespace must lead to the matching document. Documents are closed after each
// opening, so that one case does not reach into the next.
struct ExciseDocument {
    const char* name;
    const char* documentClass;
    const char* viewClass;
};

// In the order of registration.
constexpr ExciseDocument kExciseDocuments[] = {
    {"TeleAcciseDefault", "DTeleAcciseDefault", "CTeleAcciseDefaultView"},
    {"ProtocolliRegistri", "DProtocolliRegistri", "CProtocolliRegistriView"},
    {"CausaliMovimentazione", "DCausaliMovimentazione", "CCausaliMovimentazioneView"},
    {"Ravvedimenti", "DRavvedimenti", "CRavvedimentiView"},
    {"Periodi", "DPeriodi", "CPeriodiView"},
    {"CausaliContrassegni", "DCausaliContrassegni", "CCausaliContrassegniView"},
    {"DAAElettronico", "DDAAElettronico", "CDAAElettronicoView"},
};

// Used both to pick this library's templates out of the application's list and to cut their names
// down to the short form kept in the table.
constexpr const char* kPrefix = "Document.Calicore.QVTeleAccise.Documents.";

TEST(RegistrationTest, FourteenTemplatesInOrderEachDocumentWithItsWindowAndWithout) {
    // Reports left by earlier tests are dropped first, so the check at the end of this test speaks
    // for its own openings.
    ApplicationContext::Get().ClearAssertionReports();
    ModulesCompany company{"ExciseForms"};
    std::vector<std::string> registered;
    // The application's order is kept and not sorted, because the comparison below is meant to
    // catch a changed order too.
    for (const auto& t : AfxGetBaseApp()->GetTemplates())
        if (t->GetNamespace().ToString().starts_with(kPrefix))
            registered.push_back(t->GetNamespace().ToString().substr(std::string(kPrefix).size()) +
                                 "/" + t->GetTemplateName());
    std::vector<std::string> expected;
    // Each document gives two entries in a row, such as "Periodi/Default" and
    // "Periodi/BackGround", so seven documents make fourteen templates.
    for (const ExciseDocument& doc : kExciseDocuments)
        for (const char* templ : {"Default", "BackGround"})
            expected.push_back(std::string(doc.name) + "/" + templ);
    EXPECT_EQ(registered, expected);

    for (const ExciseDocument& doc : kExciseDocuments) {
        SCOPED_TRACE(doc.name);
        const std::string ns = std::string(kPrefix) + doc.name;
        const CDocTemplate* window = AfxGetBaseApp()->FindTemplate(ns, "Default");
        ASSERT_NE(window, nullptr);
        // Class names are compared as text; comparing the two char pointers would test addresses
        // instead.
        EXPECT_STREQ(window->GetDocumentClass()->m_lpszClassName, doc.documentClass);
        EXPECT_STREQ(window->GetViewClass()->m_lpszClassName, doc.viewClass);
        // The e-AD has its own frame with the import and export buttons; the others the plain one.
        EXPECT_EQ(window->GetFrameClass(), std::string(doc.name) == "DAAElettronico"
                                               ? RUNTIME_CLASS(exciseforms::CDAAElettronicoFrame)
                                               : RUNTIME_CLASS(erp::CHostMasterFrame));
        EXPECT_NE(window->GetResourceModule(), nullptr);
        const CDocTemplate* windowless = AfxGetBaseApp()->FindTemplate(ns, "BackGround");
        ASSERT_NE(windowless, nullptr);
        // Without a window the document class and resource module stay the same; the frame and
        // view are replaced by the generic ADM ones.
        EXPECT_EQ(windowless->GetDocumentClass(), window->GetDocumentClass());
        EXPECT_EQ(windowless->GetFrameClass(), RUNTIME_CLASS(ADMFrame));
        EXPECT_EQ(windowless->GetViewClass(), RUNTIME_CLASS(ADMView));
        EXPECT_EQ(windowless->GetResourceModule(), window->GetResourceModule());

        // Three spellings must reach the same document: the full namespace, the same without
        // "Document.", and one with a lower case prefix. For Periodi the last two are
        // "Calicore.QVTeleAccise.Documents.Periodi" and
        // "document.calicore.qvteleaccise.documents.Periodi".
        for (const std::string& form :
             {ns, ns.substr(std::string("Document.").size()),
              std::string("document.calicore.") + "qvteleaccise.documents." + doc.name}) {
            SCOPED_TRACE(form);
            CAbstractFormDoc* opened = AfxGetTbCmdManager()->RunDocument(form);
            ASSERT_NE(opened, nullptr);
            EXPECT_STREQ(opened->GetRuntimeClass()->m_lpszClassName, doc.documentClass);
            EXPECT_NE(opened->GetFirstView(), nullptr);
            // Closed inside the loop so that the next spelling has to open the document itself and
            // cannot be answered by one still open.
            AfxGetTbCmdManager()->CloseAllDocuments();
        }
        CAbstractFormDoc* background = AfxGetTbCmdManager()->RunDocument(ns, "BackGround");
        ASSERT_NE(background, nullptr);
        // Asking for "BackGround" must also put the document in unattended mode, not merely hide
        // its window.
        EXPECT_TRUE(background->IsInUnattendedMode());
        AfxGetTbCmdManager()->CloseAllDocuments();
    }
    // Openings can succeed and still report an assertion on the way; this catches those.
    EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
}

TEST(RegistrationTest, TheExciseTablesLookupsOpenTheirDocuments) {
    ModulesCompany company{"ExciseForms"};
    // Declared after the company, so the lookups are created once it exists and destroyed before
    // it goes.
    const struct {
        std::unique_ptr<HotKeyLink> lookup;
        const char* documentClass;
    } lookups[] = {
        {std::make_unique<excisetables::HKLRegistri>(), "DProtocolliRegistri"},
        {std::make_unique<excisetables::HKLPeriodi>(), "DPeriodi"},
        {std::make_unique<excisetables::HKLCausaliContrassegni>(), "DCausaliContrassegni"},
        {std::make_unique<excisetables::HKLCausaliMovimentazione>(), "DCausaliMovimentazione"},
    };
    for (const auto& l : lookups) {
        SCOPED_TRACE(l.lookup->GetAddOnFlyNamespace());
        // The namespace comes from the lookup and not from the table above, so a wrong one in a
        // lookup fails here even if the templates are right.
        CAbstractFormDoc* opened =
            AfxGetTbCmdManager()->RunDocument(l.lookup->GetAddOnFlyNamespace());
        ASSERT_NE(opened, nullptr);
        EXPECT_STREQ(opened->GetRuntimeClass()->m_lpszClassName, l.documentClass);
        AfxGetTbCmdManager()->CloseAllDocuments();
    }
}

}  // namespace
