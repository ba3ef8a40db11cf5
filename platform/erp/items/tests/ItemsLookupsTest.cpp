// The item lookups: one query per selection type, with the filters of each kind of lookup.
#include "ItemsFixture.h"
#include "erp/items/HKLItems.h"
#include "erp/items/HKLItemsByGoodType.h"
#include "erp/items/HKLItemsForRadarSales.h"

namespace {

using namespace erp;

// Four items cover the filters: BD is the only disabled one and DEP the only one that is not
// goods. The descriptions of BL and BD start with the same word, so a search by description finds
// both.
class ItemsLookupsTest : public ItemsFixture {
protected:
    void SetUp() override {
        // BL is stored before BD, yet the expected lists have BD first, so they depend on the
        // lookup's sorting.
        Add("BL", "Beer lager", true, false);
        Add("BD", "Beer dark", true, true);
        Add("DEP", "Deposit on a crate", false, false);
        Add("WAT", "Water", true, false);
    }
    static void Add(const char* code, const char* description, bool good, bool disabled) {
        TItem item;
        item.Item = code;
        item.Description = description;
        item.IsGood = good;
        item.Disabled = disabled;
        Insert(item);
    }
    // The cast is to a reference, so a row that is not a TItem throws and fails the test instead
    // of being read wrongly.
    static std::vector<std::string> Codes(HKLItems& lookup, const char* typed, int type) {
        std::vector<std::string> codes;
        DataStr value(typed);
        for (const auto& row : lookup.Search(&value, type))
            codes.push_back(dynamic_cast<TItem&>(*row).Item.GetString());
        return codes;
    }
};

TEST_F(ItemsLookupsTest, EachLookupAnswersEachSelectionType) {
    enum Kind { ITEMS, RADAR, GOODS, SERVICES, ALL };
    struct Case {
        Kind kind;
        int type;
        const char* typed;
        std::vector<std::string> codes;
    };
    // Direct access takes the whole code, so bd finds BD but B finds nothing. The upper button
    // matches the start of the code and the lower one the description. The radar lookup drops the
    // disabled BD, while the goods lookup keeps it and drops DEP.
    const std::vector<Case> cases = {
        {ITEMS, HotKeyLink::DIRECT_ACCESS, "bd", {"BD"}},
        {ITEMS, HotKeyLink::DIRECT_ACCESS, "B", {}},
        {ITEMS, HotKeyLink::UPPER_BUTTON, "b", {"BD", "BL"}},
        {ITEMS, HotKeyLink::LOWER_BUTTON, "beer", {"BD", "BL"}},
        {ITEMS, HotKeyLink::COMBO_ACCESS, "", {"BD", "BL", "DEP", "WAT"}},
        {RADAR, HotKeyLink::DIRECT_ACCESS, "BD", {}},
        {RADAR, HotKeyLink::UPPER_BUTTON, "", {"BL", "DEP", "WAT"}},
        {GOODS, HotKeyLink::UPPER_BUTTON, "", {"BD", "BL", "WAT"}},
        {GOODS, HotKeyLink::DIRECT_ACCESS, "DEP", {}},
        {SERVICES, HotKeyLink::LOWER_BUTTON, "", {"DEP"}},
        {ALL, HotKeyLink::COMBO_ACCESS, "", {"BD", "BL", "DEP", "WAT"}},
    };
    for (const Case& c : cases) {
        // Each case gets a new lookup, so nothing carries over from the search before.
        std::unique_ptr<HKLItems> lookup;
        switch (c.kind) {
            case ITEMS:
                lookup = std::make_unique<HKLItems>();
                break;
            case RADAR:
                lookup = std::make_unique<HKLItemsForRadarSales>();
                break;
            case GOODS:
                lookup = std::make_unique<HKLItemsByGoodType>(HKLItemsByGoodType::GOODS);
                break;
            case SERVICES:
                lookup = std::make_unique<HKLItemsByGoodType>(HKLItemsByGoodType::SERVICES);
                break;
            case ALL:
                // Without a kind the lookup does not filter on goods or services, so all four
                // items are expected.
                lookup = std::make_unique<HKLItemsByGoodType>();
                break;
        }
        EXPECT_EQ(Codes(*lookup, c.typed, c.type), c.codes)
            << c.kind << " " << c.type << " '" << c.typed << "'";
    }
}

TEST_F(ItemsLookupsTest, TheLookupOpensTheItemDocumentAndShowsCodeAndDescription) {
    HKLItemsForRadarSales lookup;
    EXPECT_EQ(lookup.GetAddOnFlyNamespace(), "ERP.Items.Documents.Items");
    EXPECT_TRUE(lookup.IsMustExistData());
    DataStr typed("wat");
    // FindRecord also loads the lookup's record, from which the description is read next.
    ASSERT_EQ(lookup.FindRecord(&typed), TableReader::FOUND);
    EXPECT_EQ(lookup.GetRecord()->Description.GetString(), "Water");
    // An entry of the combo is the code, a space and the description.
    EXPECT_EQ(lookup.SearchComboItems(&typed, HotKeyLink::UPPER_BUTTON),
              std::vector<std::string>{"WAT Water"});
}

}  // namespace
