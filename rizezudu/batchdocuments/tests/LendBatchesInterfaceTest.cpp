// The library's registration: its batch documents, each with its window and without one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tbgenlib/ADMFrame.h"
#include "tbgenlib/ADMView.h"
#include "tbges/CBaseApp.h"
#include "tbges/CDocTemplate.h"
#include "testing/ModulesCompany.h"

namespace {

// Each document is looked up by name first. Then the whole registration is compared as one ordered
// list, so an extra, missing or swapped template fails even when the lookups succeed.
TEST(LendBatchesInterfaceTest, TwoTemplatesForEachDocumentInOrder) {
    ModulesCompany company("LendBatches");
    struct Registered {
        const char* name;
        const char* documentClass;
        const char* viewClass;
        const char* frame;
        const char* windowless;
    };
    // Row order matters, because the expected list is built from it. The last column is the name
    // of the template without a window: "Unattended" for RicostruzioneId, "BackGround" for the
    // rest.
    const Registered documents[] = {
        {"WCChartManager", "BDWCChartManager", "CWCChartManagerView", "CChartManagerBatchFrame",
         "BackGround"},
        {"LoadInfoTechnicians", "DLoadInfoTechnicians", "CLoadInfoTechniciansView", "CBatchFrame",
         "BackGround"},
        {"RicostruzioneRizezudu", "BDRicostruzioneRizezudu", "CRicostruzioneRizezuduView",
         "CBatchFrame", "BackGround"},
        {"WizardRizezudu", "BDWizardRizezudu", "CWizardRizezuduView", "CWizardRizezuduFrame",
         "BackGround"},
        {"RicostruzioneId", "BDRicostruzioneId", "CRicostruzioneIdView", "CBatchFrame",
         "Unattended"},
    };
    std::vector<std::string> expected, registered;
    for (const Registered& doc : documents) {
        SCOPED_TRACE(doc.name);
        const std::string ns = std::string("Document.Calicore.Rizezudu.BatchDocuments.") + doc.name;
        const CDocTemplate* window = AfxGetBaseApp()->FindTemplate(ns, "Default");
        // An ASSERT, since the pointer is dereferenced on the next lines.
        ASSERT_NE(window, nullptr);
        EXPECT_STREQ(window->GetDocumentClass()->m_lpszClassName, doc.documentClass);
        EXPECT_STREQ(window->GetViewClass()->m_lpszClassName, doc.viewClass);
        EXPECT_STREQ(window->GetFrameClass()->m_lpszClassName, doc.frame);
        const CDocTemplate* windowless = AfxGetBaseApp()->FindTemplate(ns, doc.windowless);
        ASSERT_NE(windowless, nullptr);
        EXPECT_EQ(windowless->GetFrameClass(), RUNTIME_CLASS(ADMFrame));
        EXPECT_EQ(windowless->GetViewClass(), RUNTIME_CLASS(ADMView));
        // The name the document does not use must find nothing: for RicostruzioneId that is
        // "BackGround", for WCChartManager "Unattended".
        const char* other =
            std::string(doc.windowless) == "BackGround" ? "Unattended" : "BackGround";
        EXPECT_EQ(AfxGetBaseApp()->FindTemplate(ns, other), nullptr) << "no " << other;
        // The windowed template comes before the windowless one, so the five rows give ten entries
        // in pairs.
        expected.push_back(ns + "/Default");
        expected.push_back(ns + "/" + doc.windowless);
    }
    // Templates under other namespaces are skipped, so only the order among this library's own
    // templates counts.
    for (const auto& t : AfxGetBaseApp()->GetTemplates())
        if (t->GetNamespace().ToString().starts_with("Document.Calicore.Rizezudu.BatchDocuments."))
            registered.push_back(t->GetNamespace().ToString() + "/" + t->GetTemplateName());
    EXPECT_EQ(registered, expected);
}

}  // namespace
