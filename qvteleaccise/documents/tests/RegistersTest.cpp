// Registers with their yearly protocol rows.
#include "MasterFixture.h"
#include "qvteleaccise/dbl/TUProtocolliRegistro.h"
#include "qvteleaccise/documents/DProtocolliRegistri.h"
#include "qvteleaccise/documents/MasterFormsIds.h"

namespace masterstest {

using namespace exciseforms;

// Tests the registers document, a master record with a grid of protocol rows, one per fiscal year.
// Enter fills both parts but does not save, so each test decides whether the save must succeed or
// be refused. For a refusal the tests take a Snapshot of both tables before and after and expect
// them to be equal. The last test changes a protocol row behind the open document, to see that the
// save notices it.
class RegistersTest : public MasterFixture {
protected:
    DProtocolliRegistri* document = nullptr;
    void SetUp() override {
        MasterFixture::SetUp();
        document = Open<DProtocolliRegistri>("ProtocolliRegistri");
        ASSERT_NE(document, nullptr);
    }
    // Looked up again at each call, so no test keeps a pointer to the grid from one record to the
    // next.
    CBodyEdit* Grid() const {
        return dynamic_cast<CBodyEdit*>(
            document->GetFirstView()->FindControl(IDC_REG_PROTOCOLLI_BODY));
    }
    // A new register with one protocol row per year given ("" leaves the year empty).
    void Enter(const std::string& code, const std::string& reference,
               const std::vector<std::pair<std::string, std::string>>& years) {
        ASSERT_TRUE(document->NewRecord());
        ASSERT_TRUE(Type(document, IDC_REG_REGISTER_TYPE, code));
        // An empty reference is not typed at all, which lets a test save a register that lacks it.
        if (!reference.empty()) {
            ASSERT_TRUE(Type(document, IDC_REG_REGISTER_REF, reference));
        }
        ASSERT_TRUE(Type(document, IDC_REG_DESCRIPTION, "Registro " + code));
        for (const auto& [year, line] : years) {
            const int row = Grid()->AddRow();
            ASSERT_GE(row, 0);
            // With no year typed the row is left to take its own, and the protocol number then
            // carries just the code: "P-R1" where a row for 2025 gets "P-R12025".
            if (!year.empty()) {
                ASSERT_TRUE(Grid()->SetCellValue(row, IDC_REG_FISCAL_YEAR, year));
            }
            ASSERT_TRUE(Grid()->SetCellValue(row, IDC_REG_PROTOCOL_NO, "P-" + code + year));
            ASSERT_TRUE(Grid()->SetCellValue(row, IDC_REG_REGISTER_LINE, line));
        }
    }
    void Browse(const std::string& code) {
        document->GetRegistri()->RegisterType = code;
        ASSERT_TRUE(document->BrowseRecord());
    }
    // Returns -1 when there is no such row, a line number that no test here enters.
    long long StoredLine(const std::string& code, int year) {
        const auto rows =
            Rows("SELECT RegisterLine FROM QV_RegisterProtocol WHERE RegisterType = '" + code +
                 "' AND FiscalYear = " + std::to_string(year));
        return rows.empty() ? -1 : std::get<long long>(rows[0][0]);
    }
    // Puts the rows of both tables in one list, registers first, each in order of rowid. Two equal
    // snapshots mean that no column changed and no row was added or removed.
    std::vector<std::vector<DbValue>> Snapshot() {
        auto all = Rows("SELECT * FROM QV_Register ORDER BY rowid");
        for (auto& row : Rows("SELECT * FROM QV_RegisterProtocol ORDER BY rowid"))
            all.push_back(row);
        return all;
    }
};

TEST_F(RegistersTest, TheGuaranteeIsOpenOnlyUnderGuaranteeForEachFiscalPosition) {
    struct Case {
        int item;
        bool open;
    } cases[] = {{0, false}, {1, true}, {2, false}, {3, false}};
    Enter("R0", "RF", {{"2026", "0"}});
    // The same record object is watched through the saves and edits that follow, so its read-only
    // state is seen changing in place.
    excisetables::TRegistri* r = document->GetRegistri();
    EXPECT_TRUE(r->PercGuarantee.IsReadOnly());
    // The typed value packs the list in the high part and the item in the low 16 bits: 7017 *
    // 65536 + 1 is 459866113, and GetItemValue is expected to give back the 1.
    ASSERT_TRUE(Type(document, IDC_REG_FISCAL_POSITION, std::to_string(7017 * 65536 + 1)));
    ASSERT_TRUE(Type(document, IDC_REG_PERC_GUARANTEE, "40"));
    ASSERT_TRUE(Save(document)) << Messages(document);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Entering edit mode locks or opens it by the stored position.
        ASSERT_TRUE(document->EditRecord());
        // Tested before the new position is typed, so it follows the one stored by the previous
        // pass: open in the first pass (1), locked in the second (0), open in the third (1),
        // locked in the fourth (2).
        EXPECT_EQ(r->PercGuarantee.IsReadOnly(), r->FiscalPosition.GetItemValue() != 1);
        ASSERT_TRUE(Type(document, IDC_REG_FISCAL_POSITION, std::to_string(7017 * 65536 + c.item)));
        EXPECT_EQ(r->PercGuarantee.IsReadOnly(), !c.open);
        if (!c.open) {
            // In the first pass this drops the 40 saved before the loop: locking the percentage
            // also clears it.
            EXPECT_EQ(double(r->PercGuarantee), 0.0);
        }
        ASSERT_TRUE(Save(document)) << Messages(document);
    }
    // A position the combo does not offer is refused.
    ASSERT_TRUE(document->EditRecord());
    // The items offered run from 0 to 3, so 4 is the first one past the end.
    EXPECT_FALSE(Type(document, IDC_REG_FISCAL_POSITION, std::to_string(7017 * 65536 + 4)));
    document->Escape();
    // Back under guarantee the percentage opens, at zero.
    ASSERT_TRUE(document->EditRecord());
    ASSERT_TRUE(Type(document, IDC_REG_FISCAL_POSITION, std::to_string(7017 * 65536 + 1)));
    EXPECT_FALSE(r->PercGuarantee.IsReadOnly());
    // The 40 entered at the start does not come back; opening the field again begins from zero.
    EXPECT_EQ(double(r->PercGuarantee), 0.0);
}

TEST_F(RegistersTest, ANewRowTakesTheRegisterAndTheCurrentYearAndAYearOccursOnce) {
    // The second row is entered without a year and must be stored under the current one, 2026.
    Enter("R1", "RF1", {{"2025", "10"}, {"", "0"}});
    ASSERT_TRUE(Save(document)) << Messages(document);
    const auto rows = Rows(
        "SELECT RegisterType, FiscalYear, RegisterLine FROM QV_RegisterProtocol "
        "ORDER BY FiscalYear");
    ASSERT_EQ(rows.size(), 2u);
    // Ordered by year, the row that was left empty is the second one, and the register code in it
    // was never typed into the grid.
    EXPECT_EQ(std::get<std::string>(rows[1][0]), "R1");
    EXPECT_EQ(std::get<long long>(rows[1][1]), 2026);
    EXPECT_EQ(std::get<long long>(rows[0][2]), 10);

    const auto before = Snapshot();
    ASSERT_TRUE(document->EditRecord());
    const int row = Grid()->AddRow();  // left without a year: the current one, already there
    ASSERT_TRUE(Grid()->SetCellValue(row, IDC_REG_PROTOCOL_NO, "P-BIS"));
    EXPECT_FALSE(Save(document));
    EXPECT_NE(Messages(document).find("L' Anno Fiscale '2026' è già presente"), std::string::npos)
        << Messages(document);
    // The refusal covers the whole document: neither the register nor its earlier rows were
    // touched before the duplicate was found.
    EXPECT_EQ(Snapshot(), before);

    // A year that is not one of the company's is refused as typed.
    ASSERT_TRUE(document->EditRecord());
    const int other = Grid()->AddRow();
    // Refused by the cell itself, unlike the repeated year above, which is noticed at the save.
    EXPECT_FALSE(Grid()->SetCellValue(other, IDC_REG_FISCAL_YEAR, "2031"));
    document->Escape();
}

TEST_F(RegistersTest, ARegisterNeedsItsCodeAndItsFiscalTypeAndTheCodeIsFixed) {
    const auto before = Snapshot();
    Enter("R2", "", {{"2026", "0"}});
    EXPECT_FALSE(Save(document));
    EXPECT_NE(Messages(document).find("Tipo Registro Fiscale"), std::string::npos);
    Enter("", "RF", {{"2026", "0"}});
    EXPECT_FALSE(Save(document));
    // Both attempts had a valid protocol row, so this also shows that no row is stored without its
    // register.
    EXPECT_EQ(Snapshot(), before);

    Enter("R2", "RF", {{"2026", "0"}});
    ASSERT_TRUE(Save(document)) << Messages(document);
    ASSERT_TRUE(document->EditRecord());
    EXPECT_FALSE(Type(document, IDC_REG_REGISTER_TYPE, "R3"));
    document->Escape();
}

// The customs export advances a register line while the register is open here.
TEST_F(RegistersTest, TheSaveKeepsALineTheExportAdvancedAndRefusesToOverwriteIt) {
    Enter("R4", "RF", {{"2025", "5"}, {"2026", "7"}});
    ASSERT_TRUE(Save(document)) << Messages(document);
    // Writes the line through the table updater and not through the document, so the document
    // keeps the values it read. A failed ASSERT here leaves the lambda only.
    const auto advance = [](int year, int line) {
        excisetables::TUProtocolliRegistro updater;
        ASSERT_EQ(updater.FindRecord(DataStr("R4"), DataInt(year)), TableReader::FOUND);
        updater.GetRecord()->RegisterLine = line;
        updater.UpdateRecord();
    };

    // The export advanced a line after the register was read: any change of it is refused
    // and the advanced line stays.
    ASSERT_TRUE(document->EditRecord());
    advance(2026, 12);
    // Changes the protocol number and not the line. The save must still refuse, because the row
    // differs from the one that was read.
    ASSERT_TRUE(Grid()->SetCellValue(1, IDC_REG_PROTOCOL_NO, "P-NEW"));
    const auto before = Snapshot();
    EXPECT_FALSE(Save(document));
    EXPECT_NE(Messages(document).find("changed by another user"), std::string::npos)
        << Messages(document);
    EXPECT_EQ(Snapshot(), before);
    // A save that wrote back the document's own copy would leave 7 here.
    EXPECT_EQ(StoredLine("R4", 2026), 12);
}

}  // namespace masterstest
