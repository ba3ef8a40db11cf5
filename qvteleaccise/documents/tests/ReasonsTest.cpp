// The movement reasons and the tax-stamp reasons: twins, tested together.
#include "MasterFixture.h"
#include "qvteleaccise/documents/DCausali.h"
#include "qvteleaccise/documents/MasterFormsIds.h"

namespace masterstest {

using namespace exciseforms;

// Runs one set of tests over two documents that share the class DCausali but differ in name,
// table, title and control ids. Each entry of the table below holds those differences, and the
// fixture reads them through GetParam, so a test body names neither twin. The tests enter reasons
// through the controls with Enter and compare what Stored reads back. A further twin needs just
// another entry in that table.
struct ReasonTwin {
    const char* document;
    const char* table;
    const char* title;
    // Lets a test type into the right controls of either window without knowing which one it has
    // open.
    CausaliIds ids;
};

// Test names and failures show the twin by its document.
inline void PrintTo(const ReasonTwin& twin, std::ostream* out) {
    *out << twin.document;
}

const ReasonTwin kReasonTwins[] = {
    {"CausaliMovimentazione", "QV_MovementReason", "Causali Movimentazione",
     kCausaliMovimentazioneIds},
    {"CausaliContrassegni", "QV_StripReason", "Causali Contrassegni", kCausaliContrassegniIds},
};

class ReasonsTest : public MasterFixture, public ::testing::WithParamInterface<ReasonTwin> {
protected:
    DCausali* document = nullptr;
    void SetUp() override {
        MasterFixture::SetUp();
        document = Open<DCausali>(GetParam().document);
        ASSERT_NE(document, nullptr);
    }
    const CausaliIds& Ids() const { return GetParam().ids; }
    // Sorted by code, so "ALL" comes before "SC" although it is entered second.
    std::vector<std::vector<DbValue>> Stored() {
        return Rows(std::string("SELECT Reason, Description, Discharge, IsInternal, IsExternal "
                                "FROM ") +
                    GetParam().table + " ORDER BY Reason");
    }
    // Fills in a new reason and hands back the result of the save alone, so a caller can expect a
    // refusal; the steps before it must succeed. An empty code leaves the code control untouched.
    bool Enter(const std::string& code, const std::string& description,
               std::initializer_list<UINT> flags) {
        EXPECT_TRUE(document->NewRecord());
        if (!code.empty()) {
            EXPECT_TRUE(Type(document, Ids().reason, code));
        }
        EXPECT_TRUE(Type(document, Ids().description, description));
        // One click sets a flag that starts clear in a new record; flags not listed are stored as
        // 0.
        for (const UINT id : flags) EXPECT_TRUE(Control(document, id)->Click());
        return Save(document);
    }
};

TEST_P(ReasonsTest, ReasonsAreStoredWithTheirFlagsAndTheCodeIsFixed) {
    EXPECT_EQ(document->GetTitle(), GetParam().title);
    ASSERT_TRUE(Enter("sc", "Scarico", {})) << Messages(document);
    ASSERT_TRUE(Enter("ALL", "Tutte", {Ids().discharge, Ids().isInternal, Ids().isExternal}))
        << Messages(document);
    const auto rows = Stored();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0],
              (std::vector<DbValue>{std::string("ALL"), std::string("Tutte"), 1LL, 1LL, 1LL}));
    EXPECT_EQ(rows[1],
              (std::vector<DbValue>{std::string("SC"), std::string("Scarico"), 0LL, 0LL, 0LL}));

    // The document still shows the reason saved last, "ALL", so the edit changes rows[0] and not
    // "SC".
    ASSERT_TRUE(document->EditRecord());
    EXPECT_FALSE(Type(document, Ids().reason, "XX"));
    EXPECT_TRUE(Type(document, Ids().description, "Tutte le movimentazioni"));
    // A second click clears the flag set on entry, so IsInternal goes from 1 to 0 while its two
    // neighbours stay 1.
    EXPECT_TRUE(Control(document, Ids().isInternal)->Click());
    ASSERT_TRUE(Save(document)) << Messages(document);
    EXPECT_EQ(Stored()[0],
              (std::vector<DbValue>{std::string("ALL"), std::string("Tutte le movimentazioni"), 1LL,
                                    0LL, 1LL}));
}

TEST_P(ReasonsTest, AnEmptyOrStoredCodeIsRefusedAndNothingChanges) {
    ASSERT_TRUE(Enter("SC", "Scarico", {})) << Messages(document);
    const auto before = Stored();
    EXPECT_FALSE(Enter("", "Senza codice", {}));
    // "sc" is stored as "SC", which already exists, so the lower case spelling has to be
    // recognised as a duplicate.
    EXPECT_FALSE(Enter("sc", "Doppia", {Ids().discharge}));
    EXPECT_NE(Messages(document).find("already exists"), std::string::npos) << Messages(document);
    // The refused entry had another description and a set flag, so an overwritten row would show
    // here as well as an added one.
    EXPECT_EQ(Stored(), before);
}

// The framework needs a unique name of plain characters for each parameter, and the document names
// meet that.
INSTANTIATE_TEST_SUITE_P(Twins, ReasonsTest, ::testing::ValuesIn(kReasonTwins),
                         [](const auto& info) { return std::string(info.param.document); });

}  // namespace masterstest
