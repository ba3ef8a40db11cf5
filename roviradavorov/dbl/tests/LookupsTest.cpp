// The lookups: their searches by selection type, the vehicles' turn restriction and the
// cargo plans' order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HaulTablesFixture.h"
#include "roviradavorov/dbl/HKLCargoPlan.h"
#include "roviradavorov/dbl/HKLDrivers.h"
#include "roviradavorov/dbl/HKLExpirations.h"
#include "roviradavorov/dbl/HKLTurns.h"
#include "roviradavorov/dbl/HKLVehicles.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/DataLng.h"

namespace {

using namespace haultables;
using Items = std::vector<std::string>;

class HaulLookupsTest : public haultest::HaulTablesFixture {
protected:
    // gtest runs this before each test, so rows added by one test do not reach the next.
    void SetUp() override { CreateAllTables(); }

    // Serves records that have a Description and a text code column. The code column is found by
    // name because it differs between them: Driver, VehicleTurn and Expiration.
    template <class Record>
    void AddCodes(const char* codeColumn) {
        // The insertion order NB, BA, NX differs from the code order BA, NB, NX and from the
        // description order NX, BA, NB, where the empty text comes first. A result therefore shows
        // which sort was used, if any.
        const char* rows[][2] = {{"nb", "Nebbiolo"}, {"BA", "Barbera"}, {"NX", ""}};
        for (const auto& r : rows) {
            Record rec;
            *dynamic_cast<DataStr*>(rec.GetDataObjFromColumnName(codeColumn)) = r[0];
            rec.Description = r[1];
            InsertRecord(rec);
        }
    }

    // The codes a search lists, in its order.
    static Items Search(HotKeyLink& lookup, const char* typed, int type) {
        DataStr value(typed);
        Items codes;
        // The lookup itself tells which column holds its code, so this helper works for all the
        // lookups tested here.
        const std::string code = lookup.GetAttachedRecord()->GetColumnName(lookup.GetDataObj());
        for (const auto& row : lookup.Search(&value, type))
            codes.push_back(row->GetDataObjFromColumnName(code)->FormatData());
        return codes;
    }

    void AddVehicle(const char* code, const char* description) {
        TVehicles vehicle;
        vehicle.Vehicle = code;
        vehicle.Description = description;
        InsertRecord(vehicle);
    }
    // The vehicle code is stored in the case given here, unlike the code of the vehicle record,
    // which becomes upper case.
    void AddTurnLine(const char* vehicle, int line, const char* turn) {
        TVehicleTurns served;
        served.Vehicle = vehicle;
        served.Line = line;
        served.VehicleTurn = turn;
        InsertRecord(served);
    }
};

// A selection type, the text typed and the codes expected, in the order in which the search must
// list them.
struct SearchCase {
    int type;
    const char* typed;
    Items codes;
};

// The code tables share one shape of search; only an unknown type lists all rows, unsorted.
const std::vector<SearchCase>& CodeSearches() {
    // DIRECT_ACCESS needs the whole code, so N finds nothing. UPPER_BUTTON searches and sorts by
    // code, LOWER_BUTTON by description, which is why NEB finds NB through Nebbiolo. COMBO_ACCESS
    // and the undefined type 9 ignore the typed text and keep insertion order.
    static const std::vector<SearchCase> cases = {
        {HotKeyLink::DIRECT_ACCESS, "nb", {"NB"}},
        {HotKeyLink::DIRECT_ACCESS, "N", {}},
        {HotKeyLink::UPPER_BUTTON, "n", {"NB", "NX"}},
        {HotKeyLink::UPPER_BUTTON, "", {"BA", "NB", "NX"}},
        {HotKeyLink::LOWER_BUTTON, "", {"NX", "BA", "NB"}},
        {HotKeyLink::LOWER_BUTTON, "NEB", {"NB"}},
        {HotKeyLink::COMBO_ACCESS, "NB", {"NB", "BA", "NX"}},
        {9, "BA", {"NB", "BA", "NX"}},
    };
    return cases;
}

TEST_F(HaulLookupsTest, DriversTurnsAndExpirationsSearchByCodeOrDescription) {
    AddCodes<TDrivers>("Driver");
    AddCodes<TTurns>("VehicleTurn");
    AddCodes<TExpirations>("Expiration");
    HKLDrivers drivers;
    HKLTurns turns;
    HKLExpirations expirations;
    struct Lookup {
        // A reference lets three different lookup classes share one array without being sliced;
        // the objects declared above must outlive it.
        HotKeyLink& lookup;
        const char* code;
        const char* document;
    };
    const Lookup lookups[] = {
        {drivers, "Driver", "Calicore.RovirAdAvorov.Documents.Drivers"},
        {turns, "VehicleTurn", "Calicore.RovirAdAvorov.Documents.Turns"},
        {expirations, "Expiration", "Calicore.RovirAdAvorov.Documents.Expirations"},
    };
    for (const Lookup& l : lookups) {
        SCOPED_TRACE(l.code);
        EXPECT_EQ(l.lookup.GetAddOnFlyNamespace(), l.document);
        EXPECT_EQ(l.lookup.GetAttachedRecord()->GetColumnName(l.lookup.GetDataObj()), l.code);
        // Each of the three lookups goes through all eight searches, and the streamed type and
        // text tell which one failed.
        for (const SearchCase& c : CodeSearches())
            EXPECT_EQ(Search(l.lookup, c.typed, c.type), c.codes)
                << c.type << " '" << c.typed << "'";
    }
    EXPECT_EQ(turns.GetRecord()->GetStaticName(), std::string("CP_Turns"));
}

TEST_F(HaulLookupsTest, ANonTextValueIsReportedAndTheSearchStillRuns) {
    AddCodes<TTurns>("VehicleTurn");
    auto* context = AfxGetApplicationContext();
    // Earlier reports are cleared so that the count of one below belongs to this search.
    context->ClearAssertionReports();
    HKLTurns turns;
    // A DataLng is not a DataStr, which trips the kind check quoted below. The search still
    // returns normally, with no rows, instead of throwing.
    DataLng number(5);
    EXPECT_EQ(turns.Search(&number, HotKeyLink::UPPER_BUTTON).size(), 0u);
    const auto reports = context->GetAssertionReports();
    ASSERT_EQ(reports.size(), 1u);
    // The condition is compared as text, so rewording that check in the lookup breaks this test as
    // well.
    EXPECT_EQ(reports[0].condition, "pDataObj->IsKindOf((DataStr::GetThisClass()))");
    context->ClearAssertionReports();
}

TEST_F(HaulLookupsTest, VehiclesOfATurnOnlyWhileOneIsSet) {
    AddVehicle("v1", "Iveco");
    AddVehicle("V2", "Fiat");
    AddVehicle("V3", "Bremach");
    // The case of the codes varies on purpose: v1 and V1 both belong to vehicle V1, so matching
    // lines to vehicles must ignore case.
    AddTurnLine("v1", 1, "NORTH");
    AddTurnLine("V1", 2, "SOUTH");
    AddTurnLine("v2", 1, "north");
    AddTurnLine("V2", 2, "NORTH");  // the same turn on a second line

    HKLVehicles lookup;
    EXPECT_EQ(lookup.GetAddOnFlyNamespace(), "Calicore.RovirAdAvorov.Documents.Vehicles");
    EXPECT_EQ(Search(lookup, "", HotKeyLink::UPPER_BUTTON), (Items{"V1", "V2", "V3"}));
    // With a turn set, the search gives one row per matching line. NORTH is on one line of V1 and
    // two of V2, so V2 is listed twice, and V3 drops out.
    lookup.SetFromTurn(DataStr("north"));
    struct Case {
        int type;
        const char* typed;
        Items codes;
    };
    // LOWER_BUTTON sorts by description, so Fiat (V2) comes twice before Iveco (V1). COMBO_ACCESS
    // ignores the typed V3 but still keeps to the turn.
    const Case byTurn[] = {
        {HotKeyLink::UPPER_BUTTON, "", {"V1", "V2", "V2"}},
        {HotKeyLink::UPPER_BUTTON, "v1", {"V1"}},
        {HotKeyLink::LOWER_BUTTON, "", {"V2", "V2", "V1"}},
        {HotKeyLink::LOWER_BUTTON, "iv", {"V1"}},
        {HotKeyLink::DIRECT_ACCESS, "v2", {"V2", "V2"}},
        {HotKeyLink::DIRECT_ACCESS, "V3", {}},
        {HotKeyLink::COMBO_ACCESS, "V3", {"V1", "V2", "V2"}},
    };
    for (const Case& c : byTurn)
        EXPECT_EQ(Search(lookup, c.typed, c.type), c.codes) << c.type << " '" << c.typed << "'";
    // V3 exists but has no turn lines, so FindRecord must miss it too and leave the record empty.
    // The same value is found further down, once the turn is lifted.
    DataStr typed("v3");
    EXPECT_EQ(lookup.FindRecord(&typed), TableReader::NOT_FOUND);
    EXPECT_TRUE(lookup.GetRecord()->Vehicle.IsEmpty());

    // A new turn replaces the former one: SOUTH is on a line of V1 alone.
    lookup.SetFromTurn(DataStr("SOUTH"));
    EXPECT_EQ(Search(lookup, "", HotKeyLink::UPPER_BUTTON), (Items{"V1"}));
    // An empty turn lifts the restriction, and all three vehicles are listed again.
    lookup.SetFromTurn(DataStr());
    EXPECT_EQ(Search(lookup, "", HotKeyLink::UPPER_BUTTON), (Items{"V1", "V2", "V3"}));
    EXPECT_EQ(Search(lookup, "", HotKeyLink::LOWER_BUTTON), (Items{"V3", "V2", "V1"}));
    ASSERT_EQ(lookup.FindRecord(&typed), TableReader::FOUND);
    EXPECT_EQ(lookup.GetRecord()->Description.GetString(), "Bremach");
}

TEST_F(HaulLookupsTest, CargoPlansListTheHighestNumberFirstInEverySearch) {
    // Inserted out of order, so neither the ids nor the order of insertion gives the expected
    // list. The zero padding makes text order agree with number order within a year's prefix, with
    // 24/00010 above 24/00002.
    const char* numbers[] = {"24/00002", "23/00007", "24/00010", "24/00001"};
    for (int i = 0; i < 4; ++i) {
        TCargoPlan plan;
        plan.CargoPlan_Id = i + 1;
        plan.CargoPlanNo = numbers[i];
        InsertRecord(plan);
    }
    HKLCargoPlan lookup;
    EXPECT_EQ(lookup.GetAddOnFlyNamespace(), "Calicore.RovirAdAvorov.Documents.CargoPlan");
    // Typing 24/0000 leaves out 24/00010, which continues as 24/0001, and finds nothing under
    // DIRECT_ACCESS, which needs the whole number. COMBO_ACCESS ignores the typed text, so
    // 23/00007 appears as well.
    const SearchCase cases[] = {
        {HotKeyLink::DIRECT_ACCESS, "24/00001", {"24/00001"}},
        {HotKeyLink::DIRECT_ACCESS, "24/0000", {}},
        {HotKeyLink::UPPER_BUTTON, "24/", {"24/00010", "24/00002", "24/00001"}},
        {HotKeyLink::LOWER_BUTTON, "24/0000", {"24/00002", "24/00001"}},
        {HotKeyLink::COMBO_ACCESS, "24/", {"24/00010", "24/00002", "24/00001", "23/00007"}},
    };
    for (const SearchCase& c : cases)
        EXPECT_EQ(Search(lookup, c.typed, c.type), c.codes) << c.type << " '" << c.typed << "'";
}

}  // namespace
