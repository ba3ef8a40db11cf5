/*
 * Tests the reader that finds a transport cost by container, carrier, storage and area, and two
 * updaters that find their transport row by a numeric id. The cost tests insert rows with AddCost
 * and look them up by key. The updaters share one template, CheckUpdater, which writes a row with
 * one object and reads it with another.
 */
#include <gtest/gtest.h>

#include <string>

#include "CoreTablesFixture.h"
#include "qvserver/dbl/TRCostoTrasporto.h"
#include "qvserver/dbl/TUSaleOrdTransport.h"
#include "qvserver/dbl/TUSpeseTrasporto.h"

namespace {

using namespace hubtables;
using coretablestest::CoreTablesFixture;

class TransportTest : public CoreTablesFixture {
protected:
    void SetUp() override {
        CreateTables({RUNTIME_CLASS(TCostoTrasporto), RUNTIME_CLASS(TSpeseTrasporto),
                      RUNTIME_CLASS(TSaleOrdTransport)},
                     {"14-Transport.sql"});
    }
    // The order here is carrier, storage, empty, area, while FindRecord of the reader takes empty,
    // carrier, storage, area. All four are texts, so the compiler does not notice a mix-up.
    void AddCost(const char* carrier, const char* storage, const char* empty, const char* area,
                 double truck) {
        TCostoTrasporto rec;
        rec.Carrier = carrier;
        rec.Storage = storage;
        rec.Empty = empty;
        rec.Area = area;
        rec.Truck = truck;
        // Set on every row, so that a later read can show that the value did not reach the table.
        rec.l_AreaDescription = "North";
        Insert(rec);
    }

    // Works for an updater whose record has its numeric key in the first column and has
    // TransportCost, IsCrossTruck and IsTruck among its members.
    template <class Updater>
    void CheckUpdater(const char* table) {
        {
            // This updater lives only in the inner block, so the values checked further down come
            // from the table and not from its record.
            Updater updater;
            ASSERT_EQ(updater.FindRecord(DataLng(7)), TableReader::NOT_FOUND);
            auto* rec = updater.GetRecord();
            // The key is reached by its position, so the template needs no member name for it that
            // both records share.
            rec->GetAt(0).obj->Assign(DataLng(7));
            rec->TransportCost = 12.5;
            rec->IsCrossTruck = true;
            ASSERT_TRUE(updater.UpdateRecord());
        }
        Updater updater;
        EXPECT_EQ(updater.FindRecord(DataLng(8)), TableReader::NOT_FOUND) << table;
        ASSERT_EQ(updater.FindRecord(DataLng(7)), TableReader::FOUND) << table;
        EXPECT_DOUBLE_EQ(updater.GetRecord()->TransportCost.GetValue(), 12.5);
        EXPECT_TRUE(bool(updater.GetRecord()->IsCrossTruck));
        // This flag was not set before writing, so it must come back false; true would mean that
        // the two flags share a column or are swapped.
        EXPECT_FALSE(bool(updater.GetRecord()->IsTruck));
        EXPECT_FALSE(company.GetConnection().IsInTransaction());  // read without a lock
    }
};

TEST_F(TransportTest, CostReaderTakesTheContainerFirstAndMatchesEmptyKeysExactly) {
    // The truck value tells which row was found. The first two rows hold the same codes with
    // carrier and container exchanged, so passing the arguments in the wrong order gives 2.0 where
    // 1.0 is expected.
    AddCost("K1", "S1", "V1", "A1", 1.0);
    AddCost("V1", "S1", "K1", "A1", 2.0);  // carrier and container swapped
    AddCost("", "S1", "V1", "A1", 3.0);
    AddCost("K1", "", "V1", "", 4.0);
    struct Case {
        const char* empty;
        const char* carrier;
        const char* storage;
        const char* area;
        TableReader::FindResult result;
        double truck;
    };
    // An empty part of the key is a value to match, not a wildcard. V1 without a carrier finds the
    // row stored with an empty carrier, 3.0, and V1/K1/S1 without an area finds nothing, although
    // the first row differs only in its area.
    const Case cases[] = {
        {"v1", "k1", "s1", "a1", TableReader::FOUND, 1.0},
        {"K1", "V1", "S1", "A1", TableReader::FOUND, 2.0},
        {"V1", "", "S1", "A1", TableReader::FOUND, 3.0},
        {"V1", "K1", "", "", TableReader::FOUND, 4.0},
        {"V1", "", "", "", TableReader::NOT_FOUND, 0},
        {"V1", "K1", "S1", "", TableReader::NOT_FOUND, 0},
    };
    TRCostoTrasporto reader;
    for (const Case& c : cases) {
        EXPECT_EQ(reader.FindRecord(DataStr(c.empty), DataStr(c.carrier), DataStr(c.storage),
                                    DataStr(c.area)),
                  c.result)
            << c.empty << "/" << c.carrier << "/" << c.storage << "/" << c.area;
        // Checked after a failed search as well: the case before the first NOT_FOUND leaves 4.0,
        // so the 0 expected there shows that the reused reader clears its record.
        EXPECT_DOUBLE_EQ(reader.GetRecord()->Truck.GetValue(), c.truck)
            << c.empty << "/" << c.carrier;
    }
}

TEST_F(TransportTest, AreaDescriptionIsNeverStored) {
    AddCost("K1", "S1", "V1", "A1", 1.0);
    for (const auto& row :
         company.GetConnection().Query("SELECT name FROM pragma_table_info('QV_TransportCost')"))
        EXPECT_NE(std::get<std::string>(row[0]), "l_AreaDescription");
    TRCostoTrasporto reader;
    ASSERT_EQ(reader.FindRecord(DataStr("V1"), DataStr("K1"), DataStr("S1"), DataStr("A1")),
              TableReader::FOUND);
    // AddCost had set this field to North; reading the row back gives an empty text, because no
    // column holds it.
    EXPECT_EQ(reader.GetRecord()->l_AreaDescription.GetString(), "");

    TCostoTrasporto rec;
    rec.l_AreaDescription = "South";
    const TCostoTrasporto copy(rec);  // the local travels with a copy of the record
    EXPECT_EQ(copy.l_AreaDescription.GetString(), "South");
}

TEST_F(TransportTest, ChargesUpdaterWritesTheRowOfItsId) {
    CheckUpdater<TUSpeseTrasporto>("QV_TransportCharges");
}

TEST_F(TransportTest, SaleOrderUpdaterWritesTheRowOfItsOrder) {
    CheckUpdater<TUSaleOrdTransport>("QV_SaleOrdTransport");
}

}  // namespace
