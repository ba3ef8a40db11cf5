// The empties-only delivery note reads only the delivery notes it may work on: neither one an
// invoice has summarised nor one of the loan module's reasons, whether browsed by id or by
// number; the host's delivery note reads them all.
#include <gmock/gmock.h>

#include <fstream>
#include <string>

#include "testing/CalicoreScenario.h"

namespace {

class EmptiesOnlyNoteScenarioTest : public CalicoreScenario {
protected:
    EmptiesOnlyNoteScenarioTest() : CalicoreScenario("empties-only-note-") {}

    ProgramRun On(const std::string& arguments) const {
        return Calicore(arguments + " --db " + Db() + " --date 2026-03-10");
    }

    static constexpr const char* kEmptiesOnly = "Calicore.QVServer.Documents.DeliveryNotes";
    static constexpr const char* kNotes = "ERP.Sales.Documents.DeliveryNotes";
    static constexpr const char* kEmptiesOnlyAccInvoice = "Calicore.QVServer.Documents.AccInvoice";

    long long NoteOf(const std::string& where) const {
        const auto rows = Query(
            "SELECT SaleDocId FROM ERP_SaleDoc WHERE DocumentType = 3407873 "
            "AND " +
            where);
        return rows.size() == 1 ? std::get<long long>(rows[0][0]) : 0;
    }
};

TEST_F(EmptiesOnlyNoteScenarioTest, ASummarisedNoteOrOneOfALoanReasonIsNotRead) {
    // The demo's road: a note of VEN that its invoice summarised, a note lending a fridge.
    ASSERT_EQ(On("demo").exitCode, 0);
    std::ofstream(folder / "note.json")
        << R"({"header": {"ERP_SaleDoc_CustSupp": "ENO02", "ERP_SaleDoc_InventoryReason": "VEN"},
               "lines": [{"Item": "BIRRA66", "Packs": 2}]})";
    ASSERT_EQ(On(std::string("doc ") + kNotes + " --json '" + (folder / "note.json").string() + "'")
                  .exitCode,
              0);
    const long long summarised = NoteOf("Invoiced = 1");
    const long long lent = NoteOf("InventoryReason = 'CONSC'");
    const long long open = NoteOf("Invoiced = 0 AND InventoryReason = 'VEN'");
    ASSERT_NE(summarised * lent * open, 0);

    const auto show = [this](const char* ns, const std::string& key) {
        return On(std::string("show ") + ns + " --key " + key);
    };
    const std::string byNumber =
        "DocNo=" + std::get<std::string>(Query("SELECT DocNo FROM ERP_SaleDoc WHERE SaleDocId = " +
                                               std::to_string(summarised))[0][0]);
    for (const std::string& key : {"SaleDocId=" + std::to_string(summarised),
                                   "SaleDocId=" + std::to_string(lent), byNumber}) {
        SCOPED_TRACE(key);
        EXPECT_NE(show(kEmptiesOnly, key).exitCode, 0);
        EXPECT_EQ(show(kNotes, key).exitCode, 0);
    }
    const ProgramRun shown = show(kEmptiesOnly, "SaleDocId=" + std::to_string(open));
    EXPECT_EQ(shown.exitCode, 0) << shown.output;
    EXPECT_THAT(shown.output, ::testing::HasSubstr("\"SaleDocId\": " + std::to_string(open)));
}

// Crates alone are what the empties-only documents are for: saved without a line they say
// nothing, where the host's note warns that it has none (and still stores it).
TEST_F(EmptiesOnlyNoteScenarioTest, OnlyTheHostsNoteWarnsThatItHasNoLine) {
    ASSERT_EQ(On("demo --seed").exitCode, 0);
    std::ofstream(folder / "crates.json") << R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"},
               "commands": [{"grid": "Vuoti",
                             "lines": [{"Vuoto": "CASSA12", "ManualDeliveredQty": 2}]}]})";
    const std::string json = " --json '" + (folder / "crates.json").string() + "'";
    const struct {
        const char* ns;
        bool warned;
    } cases[] = {{kNotes, true}, {kEmptiesOnly, false}, {kEmptiesOnlyAccInvoice, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ns);
        const long long before =
            std::get<long long>(Query("SELECT COUNT(*) FROM ERP_SaleDoc")[0][0]);
        const ProgramRun run = On(std::string("doc ") + c.ns + json);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output.find("Il documento non ha righe.") != std::string::npos, c.warned)
            << run.output;
        EXPECT_EQ(std::get<long long>(Query("SELECT COUNT(*) FROM ERP_SaleDoc")[0][0]), before + 1);
    }
}

// A grid row that counts crates names its crate: saved without one it could never be posted, so
// every road that saves the grid refuses it naming the column, and stores nothing.
TEST_F(EmptiesOnlyNoteScenarioTest, AGridRowWithAQuantityAndNoContainerIsRefused) {
    ASSERT_EQ(On("demo --seed").exitCode, 0);
    const auto write = [this](const std::string& name, const std::string& json) {
        std::ofstream(folder / name) << json;
        return " --json '" + (folder / name).string() + "'";
    };
    constexpr const char* kGoods = R"("lines": [{"Item": "BIRRA66", "Packs": 1}], )";
    const std::string rowWithoutCrate =
        R"("commands": [{"grid": "Vuoti", "lines": [{"ManualDeliveredQty": 2}]}])";
    // The empties-only note has no goods: its grid is the crates alone.
    const struct {
        const char* ns;
        const char* party;
        const char* goods;
    } cases[] = {{kNotes, "ERP_SaleDoc_CustSupp", kGoods},
                 {kEmptiesOnly, "ERP_SaleDoc_CustSupp", ""},
                 {"ERP.Sales.Documents.Invoice", "ERP_SaleDoc_CustSupp", kGoods},
                 {"ERP.Sales.Documents.SaleOrder", "ERP_SalesOrder_CustSupp", kGoods},
                 {"ERP.Sales.Documents.CustQuota", "ERP_CustQuotas_CustSupp", kGoods}};
    const auto rows = [this] {
        return std::get<long long>(Query("SELECT COUNT(*) FROM QV_SaleEmptyMovDetail")[0][0]);
    };
    const long long before = rows();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ns);
        const ProgramRun run =
            On(std::string("doc ") + c.ns +
               write("row.json", std::string(R"({"header": {")") + c.party + R"(": "BAR01"}, )" +
                                     c.goods + rowWithoutCrate + "}"));
        EXPECT_NE(run.exitCode, 0) << run.output;
        EXPECT_THAT(run.output, ::testing::HasSubstr(": quantità senza vuoto. Indicare il vuoto "
                                                     "(Vuoto, colonna Empty)"));
        EXPECT_EQ(rows(), before);
    }
    // An edit that adds the row is refused as well, and the stored note keeps its row.
    const ProgramRun note = On(std::string("doc ") + kNotes + write("note.json", R"({"header":
        {"ERP_SaleDoc_CustSupp": "BAR01"}, "lines": [{"Item": "BIRRA66", "Packs": 1}]})"));
    ASSERT_EQ(note.exitCode, 0) << note.output;
    const long long id = NoteOf("1 = 1 ORDER BY SaleDocId DESC LIMIT 1");
    const ProgramRun edit =
        On(std::string("doc ") + kNotes + " --key SaleDocId=" + std::to_string(id) +
           write("edit.json", "{" + rowWithoutCrate + "}"));
    EXPECT_NE(edit.exitCode, 0) << edit.output;
    EXPECT_EQ(rows(), before + 1);
}

}  // namespace
