/*
 * Checks who answers a modal box or dialog raised while a document is running: a script that plays
 * the user, or a fixed answer when there is no window. Apart from the test outside any document,
 * the tests put a MessageBoxScript and a CHandlerScope on the stack and then call AfxTBMessageBox
 * or DoModal. Neither call is given the script or the document, so both are found through shared
 * state that lasts as long as those objects. Outcomes are read back from the script, the
 * document's message list, the process log and the service's list of unanswered boxes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FakeDocument.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/DataStr.h"
#include "tbgenlib/CHandlerScope.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/CParsedDialog.h"
#include "tbgenlib/CTBFileDialog.h"
#include "tbgenlib/MessageBoxScript.h"
#include "tbgenlib/ParsedControls.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The service and the context outlive a single test, so entries left by an earlier one
        // would otherwise break the exact list comparisons below.
        CMessageBoxService::Get().ClearUnanswered();
        ApplicationContext::Get().ClearLog();
    }
    static const std::vector<std::string>& Unanswered() {
        return CMessageBoxService::Get().GetUnanswered();
    }
};

// Shows the customer's notes, as the balance dialog does.
class NotesDialog : public CParsedDialog {
public:
    NotesDialog() : CParsedDialog(28145, nullptr, "Dati relativi al cliente") {}
    bool OnInitDialog() override {
        // The script finds the control by the link name "Note", and the binding to notes carries
        // the value set there to OnOK.
        AddLink(41224, "Note", nullptr, &notes, RUNTIME_CLASS(CStrEdit));
        initialised = true;
        return true;
    }
    void OnOK() override {
        // Taken only on confirmation, so confirmed stays empty when the dialog is cancelled.
        confirmed = notes.GetString();
        CParsedDialog::OnOK();
    }
    DataStr notes;
    std::string confirmed;
    bool initialised = false;
};

TEST_F(MessageBoxTest, ABoxWithAWindowTakesTheScriptsAnswerInOrder) {
    FakeDocument document;
    MessageBoxScript script;
    // An expectation holds a fragment of the text: "Sostituire il prezzo" matches in the middle of
    // "Vuoi Sostituire il prezzo Tipico?", "Attenzione" at the start of "Attenzione.. pedana".
    script.Expect("Sostituire il prezzo", IDYES).Expect("Attenzione", IDOK);
    CHandlerScope handler(&document);

    EXPECT_EQ(AfxTBMessageBox("Vuoi Sostituire il prezzo Tipico?", MB_YESNO), IDYES);
    EXPECT_EQ(AfxTBMessageBox("Attenzione.. pedana", MB_ICONEXCLAMATION), IDOK);
    EXPECT_THAT(script.GetUnused(), IsEmpty());
    EXPECT_THAT(Unanswered(), IsEmpty());
    EXPECT_TRUE(document.messages.IsEmpty());
}

TEST_F(MessageBoxTest, AnUnexpectedBoxIsRecordedUnansweredAndTakesItsSafeAnswer) {
    FakeDocument document;
    MessageBoxScript script;
    script.Expect("second", IDYES);
    CHandlerScope handler(&document);

    // Out of order: the script's next expectation is not this box.
    EXPECT_EQ(AfxTBMessageBox("first", MB_YESNO), IDNO);
    // The unexpected box did not use up the expectation, so "second" is still waiting and gets its
    // IDYES.
    EXPECT_EQ(AfxTBMessageBox("second", MB_YESNO), IDYES);
    EXPECT_THAT(Unanswered(), ElementsAre("first"));
    EXPECT_THAT(script.GetShown(), ElementsAre("first", "second"));
}

TEST_F(MessageBoxTest, WithoutAWindowABoxGoesToTheMessageListAndTakesItsDefault) {
    FakeDocument document;
    document.unattended = true;
    MessageBoxScript script;  // never asked
    struct Case {
        UINT flags;
        int defaultAnswer;
        int answer;
        CMessages::MessageType level;
    };
    // A default of 0 means none was given, and the buttons decide: IDOK for a lone OK, IDNO for
    // yes/no, IDCANCEL for OK/cancel. The third case passes IDYES, which wins over the IDNO that
    // MB_YESNO alone would give. The level follows the icon: stop is an error, exclamation a
    // warning, information or no icon a hint.
    const Case cases[] = {
        {MB_ICONSTOP, 0, IDOK, CMessages::MSG_ERROR},
        {MB_YESNO | MB_ICONEXCLAMATION, 0, IDNO, CMessages::MSG_WARNING},
        {MB_YESNO, IDYES, IDYES, CMessages::MSG_HINT},
        {MB_OKCANCEL | MB_ICONINFORMATION, 0, IDCANCEL, CMessages::MSG_HINT},
    };
    CHandlerScope handler(&document);
    for (const Case& c : cases) {
        // Emptied for each case, so that the single message checked below is the one this case
        // produced.
        document.messages.ClearMessages();
        EXPECT_EQ(AfxTBMessageBox("text", c.flags, c.defaultAnswer), c.answer);
        ASSERT_EQ(document.messages.GetMessages().size(), 1u);
        EXPECT_EQ(document.messages.GetMessages()[0].type, c.level);
    }
    EXPECT_THAT(script.GetShown(), IsEmpty());
    EXPECT_THAT(Unanswered(), IsEmpty());
}

TEST_F(MessageBoxTest, OutsideAnyDocumentABoxGoesToTheProcessLog) {
    // With no CHandlerScope open there is no document to take the message, yet the answer is still
    // the IDNO of a yes/no box.
    EXPECT_EQ(AfxTBMessageBox("Percorso non valido", MB_YESNO), IDNO);
    EXPECT_THAT(ApplicationContext::Get().GetLog(), ElementsAre("Percorso non valido"));
    EXPECT_THAT(Unanswered(), IsEmpty());
}

TEST_F(MessageBoxTest, ADialogIsPlayedByTheScriptAndNotShownWithoutAWindow) {
    FakeDocument document;
    MessageBoxScript script;
    // The callback acts between initialisation and closing: it needs the link made in
    // OnInitDialog, and the IDOK that follows runs OnOK, which copies the text into confirmed.
    script.ExpectDialog("Dati relativi", IDOK, [](CParsedDialog& dialog) {
        dialog.Find<CParsedCtrl>("Note")->SetUserValue("paga a 30 giorni");
    });
    {
        CHandlerScope handler(&document);
        NotesDialog dialog;
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.confirmed, "paga a 30 giorni");
    }
    document.unattended = true;
    CHandlerScope handler(&document);
    NotesDialog dialog;
    // Without a window the dialog is still initialised, but it is cancelled without OnOK and does
    // not count as unanswered.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(dialog.initialised);
    EXPECT_TRUE(dialog.confirmed.empty());
    EXPECT_THAT(Unanswered(), IsEmpty());
}

TEST_F(MessageBoxTest, AFileDialogIsAnsweredLikeAnyModalDialog) {
    FakeDocument document;
    CHandlerScope handler(&document);
    {
        // This script lives only for the block, which leaves the next dialog to the script
        // declared after it.
        MessageBoxScript script;
        script.ExpectDialog("Caricamento file", IDOK, [](CParsedDialog& dialog) {
            // A cast to a reference throws if the dialog is of another class, so a wrong dialog
            // fails the test.
            EXPECT_TRUE(dynamic_cast<CTBFileDialog&>(dialog).GetPathName().empty());
            EXPECT_TRUE(dynamic_cast<CTBFileDialog&>(dialog).ChooseFile("/in/Message 1.XML"));
        });
        CTBFileDialog dialog(true, "xml", "*.xml", 0x206, "Caricamento file");
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.GetPathName(), "/in/Message 1.XML");
        EXPECT_THAT(script.GetUnused(), IsEmpty());
    }
    MessageBoxScript cancelled;
    cancelled.ExpectDialog("Caricamento file", IDCANCEL);
    CTBFileDialog dialog(true, "xml", "*.xml", 0x206, "Caricamento file");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    document.unattended = true;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "no window: never shown";
}

}  // namespace
