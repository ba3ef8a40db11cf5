/*
 * Checks the message list, the wording of caught exceptions and the translation of a library's
 * texts. Translations are static and shared by the whole program, so the test that adds them also
 * clears them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <variant>

#include "tbgeneric/CMessages.h"
#include "tbgeneric/ExceptionText.h"
#include "tbgeneric/SourceStrings.h"

namespace {

TEST(CMessagesTest, ListsErrorsBeforeWarningsBeforeHints) {
    CMessages messages;
    messages.Add("hint", CMessages::MSG_HINT);
    messages.Add("warning one", CMessages::MSG_WARNING);
    // Without a type the message counts as an error.
    messages.Add("error one");
    CMessages more;
    more.Add("warning two", CMessages::MSG_WARNING);
    more.Add("error two", CMessages::MSG_ERROR);
    // Appended messages join the group of their own severity, after those already there, instead
    // of following the hint.
    messages.Append(more);

    EXPECT_TRUE(messages.ErrorFound());
    EXPECT_EQ(messages.ToString(), "error one\nerror two\nwarning one\nwarning two\nhint\n");
    messages.ClearMessages();
    EXPECT_FALSE(messages.ErrorFound() || messages.WarningFound() || messages.HintFound());
}

// A text is translated only for the library that wrote it.
TEST(ExceptionTextTest, SaysWhatWentWrongInsteadOfTheStandardLibrarysWords) {
    // The variant holds the number, so asking for the string throws std::bad_variant_access.
    std::variant<long long, std::string> value = 1LL;
    try {
        (void)std::get<std::string>(value);
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_EQ(ExceptionText(e),
                  "a stored value is not of the type the program expects (the database is "
                  "damaged or is not a Calicore company)");
    }
    // A text the program wrote itself comes through unchanged.
    EXPECT_EQ(ExceptionText(std::runtime_error("The customer needs a code")),
              "The customer needs a code");
}

TEST(SourceStringsTest, TranslatesTheTextOfThisLibrary) {
    SourceStrings::AddTranslation(TB_LIBRARY_NAMESPACE, "Empty containers", "Vuoti");
    // Stored under another library's namespace, so the lookup of "Quantity" below must not find
    // it.
    SourceStrings::AddTranslation("Library.Calicore.QVServer.Dbl", "Quantity", "Quantità");
    EXPECT_EQ(_TB("Empty containers"), "Vuoti");
    EXPECT_EQ(_TB("Quantity"), "Quantity");
    SourceStrings::ClearTranslations();
    EXPECT_EQ(_TB("Empty containers"), "Empty containers");
}

}  // namespace
