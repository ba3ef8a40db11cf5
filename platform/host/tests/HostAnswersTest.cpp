// What calicore answers tells the truth: a field says the range it takes in the words its refusal
// uses, and fields holding one kind of value take one range; a code not found is named with
// its kind and where it is entered; asking for help is no mistake, and a file that is not a
// company stays what it is.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "testing/SeededDemoScenario.h"

// Named, not anonymous: the program's files are built together and have names of their own.
namespace host_answers {

using ::testing::HasSubstr;
using Json = nlohmann::ordered_json;

class HostAnswersTest : public SeededDemoScenario {
protected:
    HostAnswersTest() : SeededDemoScenario("host-answers-") {}

    // The field or grid column of `document` stored in `column` ("TABLE.COLUMN"): its name and
    // the text of its range, as describe gives them.
    struct Described {
        std::string name;
        std::string range;
    };
    Described Describe(const std::string& document, const std::string& column) const {
        const ProgramRun run = On("describe " + document);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const Json described = Json::parse(run.output.substr(run.output.find("{\n")));
        const auto of = [&column](const Json& field) -> std::optional<Described> {
            if (field.value("stored", std::string()) != column) return std::nullopt;
            return Described{field["name"].get<std::string>(),
                             field.contains("range") ? field["range"]["text"].get<std::string>()
                                                     : std::string()};
        };
        for (const Json& field : described["fields"])
            if (const auto found = of(field)) return *found;
        for (const Json& grid : described["grids"])
            for (const Json& field : grid["columns"])
                if (const auto found = of(field)) return *found;
        ADD_FAILURE() << document << " has no field stored in " << column;
        return {};
    }
};

// Each value out of its range is refused quoting the range that describe gives, and fields of
// one meaning give one range: an item's excise degree is an alcohol degree as an e-AD line's
// is, a customer's delivery distance a distance as a branch's is, and a note line's packs
// take what the grid's column takes.
TEST_F(HostAnswersTest, AValueOutOfRangeIsRefusedInTheWordsDescribeGivesAndOneMeaningHasOneRange) {
    const struct {
        const char* document;
        const char* key;  // empty: a new record
        const char* column;
        const char* value;
        const char* range;  // what describe and the refusal say
    } cases[] = {
        {"ERP.Items.Documents.Items", "Item=BIRRA66", "QV_InlandDutyItems.Degree", "101",
         "an alcohol degree, a number from 0 to 100"},
        {"ERP.Items.Documents.Items", "Item=BIRRA66", "QV_InlandDutyItems.Degree", "2147483648",
         "an alcohol degree, a number from 0 to 100"},
        {"ERP.CustomersSuppliers.Documents.Customers", "CustSupp=BAR01",
         "ERP_CustSuppCustomerOptions.Distance", "-5", "a distance, a number of at least 0"},
        {"ERP.Sales.Documents.DeliveryNotes", "", "ERP_SaleDocDetail.Packs", "-1",
         "a whole number from 0 to 2147483647"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.value);
        const Described field = Describe(c.document, c.column);
        EXPECT_EQ(field.range, c.range);
        const bool line = std::string(c.column).rfind("ERP_SaleDocDetail.", 0) == 0;
        const std::string json =
            line
                ? R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"}, "lines": [{"Item": "BIRRA66", ")" +
                      field.name + "\": " + c.value + "}]}"
                : "{\"header\": {\"" + field.name + "\": " + c.value + "}}";
        const auto before = Dump();
        const ProgramRun refused =
            With(std::string("doc ") + c.document + (*c.key ? std::string(" --key ") + c.key : ""),
                 json);
        EXPECT_EQ(refused.exitCode, 1) << refused.output;
        EXPECT_THAT(refused.output, HasSubstr(std::string("it takes ") + c.range));
        EXPECT_EQ(Dump(), before);
    }
    EXPECT_EQ(
        Describe("ERP.CustomersSuppliers.Documents.Customers", "ERP_CustSuppBranches.Distance")
            .range,
        "a distance, a number of at least 0");
}

// A code no record has is refused naming the kind of record and where it is entered.
TEST_F(HostAnswersTest, ACodeNotFoundIsNamedWithItsKindAndWhereItIsEntered) {
    const ProgramRun refused = With("doc ERP.Sales.Documents.DeliveryNotes",
                                    R"({"header": {"ERP_SaleDoc_CustSupp": "NOPE01"}})");
    EXPECT_EQ(refused.exitCode, 1) << refused.output;
    EXPECT_THAT(refused.output, HasSubstr("customer NOPE01: not found"));
    EXPECT_THAT(refused.output, HasSubstr("enter it first"));
}

// An empties-only note saved without an inventory reason posts no crate, and says so as a
// note of goods does.
TEST_F(HostAnswersTest, AnEmptiesOnlyNoteWithoutAReasonWarnsThatItMovesNothing) {
    const long long entries = Count("ERP_InventoryEntries");
    const ProgramRun run = With("doc Calicore.QVServer.Documents.DeliveryNotes",
                                R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"},
               "commands": [{"grid": "Vuoti",
                             "lines": [{"Vuoto": "CASSA12", "ManualDeliveredQty": 2}]}]})");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("i vuoti non sono movimentati"));
    EXPECT_EQ(Count("ERP_InventoryEntries"), entries);
}

// Help asked for after a command is given, and a command that only reads refuses an empty file
// rather than making it a company.
TEST_F(HostAnswersTest, HelpIsNoMistakeAndAnEmptyFileIsNoCompany) {
    for (const char* command : {"doc --help", "run --help", "--help"}) {
        const ProgramRun help = Calicore(command);
        EXPECT_EQ(help.exitCode, 0) << command << "\n" << help.output;
        EXPECT_THAT(help.output, HasSubstr("usage: calicore")) << command;
    }
    const std::filesystem::path empty = folder / "empty.db";
    { const std::ofstream created(empty); }
    for (const std::string command :
         {"show ERP.Sales.Documents.DeliveryNotes --key DocNo=1",
          "find ERP.Sales.Documents.DeliveryNotes --key CustSupp=BAR01"}) {
        const ProgramRun refused = Calicore(command + " --db " + empty.string());
        EXPECT_EQ(refused.exitCode, 1) << command << "\n" << refused.output;
        EXPECT_THAT(refused.output, HasSubstr("it is empty")) << command;
        EXPECT_EQ(std::filesystem::file_size(empty), 0u) << command;
    }
}

}  // namespace host_answers
