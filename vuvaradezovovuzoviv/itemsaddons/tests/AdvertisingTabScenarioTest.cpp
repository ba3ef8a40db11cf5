// The items' agreements tab entered with "calicore doc" on a fresh company: the sale type a
// consuming item needs, the category cleared and locked with the advertising flag, and the
// row every item saves.
#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "testing/CalicoreScenario.h"

namespace {

using Rows = std::vector<std::vector<DbValue>>;

constexpr const char* kItemsNs = "ERP.Items.Documents.Items";
constexpr const char* kWarning = "TIPO VENDITA";

// The tests run the program itself against the fixture's database: Doc enters or edits one
// document from JSON, and Flags or a direct query reads back what the save stored.
class AdvertisingTabScenarioTest : public CalicoreScenario {
protected:
    AdvertisingTabScenarioTest() : CalicoreScenario("pactitems-scenario-") {}

    // With an empty key no --key is passed and a new record is entered; a key such as Item=GIFT
    // edits that record. The fixed date keeps date-dependent checks the same on any day, and each
    // call overwrites the one doc.json.
    ProgramRun Doc(const std::string& ns, const std::string& json,
                   const std::string& key = "") const {
        const std::filesystem::path file = folder / "doc.json";
        // The stream is a temporary that closes at the end of this statement, so the JSON is
        // complete on disk before the program starts.
        std::ofstream(file) << json;
        return Calicore("doc " + ns + " --db " + Db() + " --json '" + file.string() +
                        "' --date 2026-03-02" + (key.empty() ? "" : " --key " + key));
    }
    // Expected rows follow the column order here: advertising, accrues, consumes, category. An
    // item saved without a row gives an empty result, which no expectation below would match.
    Rows Flags(const std::string& item) const {
        return Query(
            "SELECT IsAdvertising, IsIncreaseCredit, IsDiminishCredit, Category FROM QV_AdvItems "
            "WHERE Item = '" +
            item + "'");
    }
};

// Sale types are passed as one number, the part before the colon times 65536 plus the part after:
// 56 * 65536 = 3670016, so 3670017 is 56:1 and 3670020 is 56:4. Here 56:1 and 56:3 pass, while
// 56:2 and 56:4 warn.
TEST_F(AdvertisingTabScenarioTest, AConsumingItemNeedsAGiftOrADiscountInGoodsAsItsSaleType) {
    // A new item sells as a plain sale (56:4).
    const struct {
        const char* item;
        const char* saleType;
        bool warns;
    } cases[] = {{"GIFT", "3670017", false}, {"OTHER", "3670018", true}, {"PLAIN", "", true}};
    for (const auto& c : cases) {
        std::string header = std::string(R"("ERP_Item_Item": ")") + c.item + R"(")";
        // PLAIN leaves the field out of the JSON, so the item keeps its default sale type and has
        // to warn just as an explicit 56:4 does.
        if (*c.saleType) header += std::string(R"(, "ERP_Item_SaleType": )") + c.saleType;
        const ProgramRun run = Doc(kItemsNs, "{\"header\": {" + header +
                                                 R"(, "QV_AdvItems_IsAdvertising": true,
                                 "QV_AdvItems_IsDiminishCredit": true}})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output.find(kWarning) != std::string::npos, c.warns) << c.item;
        // The warning does not refuse the save. The JSON sets only the consuming flag, yet the
        // accruing one, on by default for a new item, is stored as 0: choosing one credit flag
        // turns the other off.
        EXPECT_EQ(Flags(c.item), (Rows{{1LL, 0LL, 1LL, ""}})) << "the choice stays: " << c.item;
    }
    // The sale type changed while the item consumes credit.
    for (const auto& [saleType, warns] :
         std::vector<std::pair<const char*, bool>>{{"3670020", true}, {"3670019", false}}) {
        const ProgramRun run =
            Doc(kItemsNs, std::string(R"({"header": {"ERP_Item_SaleType": )") + saleType + "}}",
                "Item=GIFT");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output.find(kWarning) != std::string::npos, warns) << saleType;
    }
    EXPECT_EQ(Query("SELECT SaleType FROM ERP_Item WHERE Item = 'GIFT'"), (Rows{{3670019LL}}));
}

// The category is entered first because an item can only take one that is found. The item then
// goes from {1, 1, 0, FR} to {0, 1, 0, empty}: unticking clears the category but leaves the
// accruing flag on.
TEST_F(AdvertisingTabScenarioTest, UntickingAdvertisingClearsTheCategoryAndLocksTheCreditChoice) {
    ProgramRun run = Doc("Calicore.VuvaradEzovovuzoviv.Documents.AdvCategory", R"({
        "header": {"QV_AdvCategory_Category": "FR", "QV_AdvCategory_ValidityStartingDate": "2026-01-01"},
        "lines": [{"Fino A": 100, "Matura": 10}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    run = Doc(kItemsNs, R"({"header": {"ERP_Item_Item": "FRIGO", "QV_AdvItems_IsAdvertising": true,
                                      "QV_AdvItems_Category": "FR"}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Flags("FRIGO"), (Rows{{1LL, 1LL, 0LL, "FR"}}));

    run = Doc(kItemsNs, R"({"header": {"QV_AdvItems_IsAdvertising": false}})", "Item=FRIGO");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Flags("FRIGO"), (Rows{{0LL, 1LL, 0LL, ""}}));
    // With advertising off, a value for either field must fail the run rather than be dropped
    // silently; the check after the loop shows that neither attempt changed the row.
    for (const char* locked :
         {R"("QV_AdvItems_IsDiminishCredit": true)", R"("QV_AdvItems_Category": "FR")"}) {
        run = Doc(kItemsNs, std::string(R"({"header": {)") + locked + "}}", "Item=FRIGO");
        EXPECT_EQ(run.exitCode, 1) << locked;
    }
    EXPECT_EQ(Flags("FRIGO"), (Rows{{0LL, 1LL, 0LL, ""}}));
}

// The category is looked up among those of the item's category type, and must be found.
TEST_F(AdvertisingTabScenarioTest, AnUnknownCategoryIsRefused) {
    ProgramRun run = Doc("Calicore.VuvaradEzovovuzoviv.Documents.AdvCategory", R"({
        "header": {"QV_AdvCategory_Category": "FR"}, "lines": [{"Fino A": 100, "Matura": 10}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The two refused headers come first, so FRIGO is still a new item when the third is entered.
    // FR exists here only under the default type, hence its refusal under 459538433, while the
    // lower-case code is found.
    const struct {
        const char* header;
        int exitCode;
    } cases[] = {{R"("QV_AdvItems_Category": "ZZ")", 1},
                 {R"("QV_AdvItems_CatType": 459538433, "QV_AdvItems_Category": "FR")", 1},
                 {R"("QV_AdvItems_Category": "fr")", 0}};
    for (const auto& c : cases) {
        run = Doc(kItemsNs, std::string(R"({"header": {"ERP_Item_Item": "FRIGO",
                                          "QV_AdvItems_IsAdvertising": true, )") +
                                c.header + "}}");
        EXPECT_EQ(run.exitCode, c.exitCode) << c.header << run.output;
    }
    // There is no WHERE, so a row left behind by a refused run would show up as well. UPPER keeps
    // the test independent of the letter case in which the code is stored.
    EXPECT_EQ(Query("SELECT Item, UPPER(Category) FROM QV_AdvItems"), (Rows{{"FRIGO", "FR"}}));
}

// The JSON names no advertising field at all, so the row and its accruing flag come from the
// defaults alone.
TEST_F(AdvertisingTabScenarioTest, EveryItemSavesItsRowAndANewOneAccrues) {
    const ProgramRun run = Doc(kItemsNs, R"({"header": {"ERP_Item_Item": "BIRRA"}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Flags("BIRRA"), (Rows{{0LL, 1LL, 0LL, ""}}));
}

// A category belongs to its type: FR is a quantity and a value category, QT a quantity one
// only. An item of QT whose type is changed to value would be valued by no band and accrue
// nothing, so the save refuses it; and a key that names FR alone names two categories.
TEST_F(AdvertisingTabScenarioTest, ACategoryIsOneOfItsTypeOnEveryRoad) {
    constexpr const char* kCategories = "Calicore.VuvaradEzovovuzoviv.Documents.AdvCategory";
    // The types follow the same packing as the sale types: 7012 * 65536 = 459538432 is 7012:0 and
    // 459538433 is 7012:1. FR is entered under both, QT only under 7012:0.
    for (const auto& [type, code] : {std::pair{"459538432", "FR"}, {"459538433", "FR"},
                                     {"459538432", "QT"}}) {
        const ProgramRun run =
            Doc(kCategories, std::string(R"({"header": {"QV_AdvCategory_CatType": )") + type +
                                 R"(, "QV_AdvCategory_Category": ")" + code +
                                 R"("}, "lines": [{"Fino A": 100, "Matura": 10}]})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    ProgramRun run = Doc(kItemsNs, R"({"header": {"ERP_Item_Item": "ADV1",
        "QV_AdvItems_IsAdvertising": true, "QV_AdvItems_Category": "QT"}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Whole rows are kept, so the comparison after each refused change covers every column and not
    // just the type and the category.
    const Rows stored = Query("SELECT * FROM QV_AdvItems ORDER BY Item");
    const struct {
        const char* json;
        const char* reason;
    } changes[] = {
        {R"({"header": {"QV_AdvItems_CatType": 459538433}})",
         "Categoria inesistente per il tipo scelto: QT"},
        // The category typed again as it stands changes nothing, and is checked at the save.
        {R"({"header": {"QV_AdvItems_CatType": 459538433, "QV_AdvItems_Category": "QT"}})",
         "Categoria inesistente per il tipo scelto: QT"},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.json);
        run = Doc(kItemsNs, change.json, "Item=ADV1");
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find(change.reason), std::string::npos) << run.output;
        EXPECT_EQ(Query("SELECT * FROM QV_AdvItems ORDER BY Item"), stored);
    }
    // Type and category change together here: FR exists under 7012:1, so the pair is valid
    // although the item held QT under 7012:0 before.
    run = Doc(kItemsNs, R"({"header": {"QV_AdvItems_CatType": 459538433, "QV_AdvItems_Category": "FR"}})",
              "Item=ADV1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT CatType, Category FROM QV_AdvItems WHERE Item = 'ADV1'"),
              (Rows{{459538433LL, "FR"}}));

    // The quotes keep a key of several parts, joined with &, together as one argument.
    const auto show = [&](const std::string& key) {
        return Calicore(std::string("show ") + kCategories + " --db " + Db() + " --key '" + key +
                        "'");
    };
    // FR alone matches the records under 7012:0 and 7012:1, so the command must fail and list both
    // full keys instead of picking one.
    run = show("Category=FR");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("2 records of " + std::string(kCategories) +
                              " hold Category=FR: CatType=7012:0&Category=FR, "
                              "CatType=7012:1&Category=FR; name one of them"),
              std::string::npos)
        << run.output;
    // A full key settles the type, 7012:1 giving 459538433. QT is held by one type only, so its
    // code alone is enough.
    for (const auto& [key, type] : {std::pair{"CatType=7012:1&Category=FR", "459538433"},
                                    {"CatType=7012:0&Category=FR", "459538432"},
                                    {"Category=QT", "459538432"}}) {
        run = show(key);
        EXPECT_EQ(run.exitCode, 0) << key << run.output;
        EXPECT_NE(Squeezed(run.output).find(std::string("\"QV_AdvCategory_CatType\":") + type),
                  std::string::npos)
            << key << run.output;
    }
}

}  // namespace
