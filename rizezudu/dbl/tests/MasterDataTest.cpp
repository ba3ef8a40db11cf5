// Loan items, intervention plans and types, technicians: their readers and lookups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LendTablesFixture.h"
#include "rizezudu/dbl/HKLArticoliRizezudu.h"
#include "rizezudu/dbl/HKLInterventiRizezudu.h"
#include "rizezudu/dbl/HKLTecniciRizezudu.h"
#include "rizezudu/dbl/RRInterventionItems.h"
#include "rizezudu/dbl/TRInterventions.h"
#include "rizezudu/dbl/TRTechnicians.h"
#include "rizezudu/dbl/TTechnicianCosts.h"
#include "tboledb/SqlException.h"

namespace lendtest {
namespace {

using namespace lendtables;
using Codes = std::vector<std::string>;

// The codes a search lists, in its order.
Codes Search(HotKeyLink& lookup, const char* typed, int selection) {
    DataStr value(typed);
    Codes codes;
    for (const auto& row : lookup.Search(&value, selection)) {
        // The key field is located by its position in the lookup's own record and read at the same
        // position in each result row. This lets one helper serve lookups over different record
        // classes.
        const int index = lookup.GetAttachedRecord()->GetIndexFromDataObj(lookup.GetDataObj());
        codes.push_back(row->GetAt(index).obj->FormatData());
    }
    return codes;
}

// One search and the codes it must list, in that order; an empty list means that no row may be
// found.
struct LookupCase {
    int selection;
    const char* typed;
    Codes codes;
};

// Holds the tables shared by the reader and lookup tests. The tests insert codes in mixed case and
// out of order, then check through CheckSearches or a reader how case, order and partial input are
// treated.
class LendMasterDataTest : public LendTablesFixture {
protected:
    void SetUp() override {
        CreateTables({RUNTIME_CLASS(TFreeLoanItems), RUNTIME_CLASS(TInterventionItems),
                      RUNTIME_CLASS(TInterventions), RUNTIME_CLASS(TTechnicians),
                      RUNTIME_CLASS(TTechnicianCosts)},
                     {"11-MasterData.sql"});
    }

    void InsertTechnician(const char* code, const char* name) {
        TTechnicians rec;
        rec.Technician = code;
        rec.Name = name;
        Insert(rec);
    }

    // The technician is stored without a check that such a technician exists, and an empty one is
    // accepted too.
    void InsertIntervention(const char* code, const char* description, const char* technician) {
        TInterventions rec;
        rec.Intervention = code;
        rec.Description = description;
        rec.Technician = technician;
        Insert(rec);
    }

    template <class Lookup>
    void CheckSearches(const std::vector<LookupCase>& cases) {
        for (const LookupCase& c : cases) {
            // Each case gets its own lookup, so no state of an earlier search can influence the
            // result.
            Lookup lookup;
            EXPECT_EQ(Search(lookup, c.typed, c.selection), c.codes)
                << lookup.GetRuntimeClass()->m_lpszClassName << " selection " << c.selection << " '"
                << c.typed << "'";
        }
    }
};

TEST_F(LendMasterDataTest, PlanRowsOfAnInterventionComeShortestIntervalFirst) {
    struct Row {
        int line;
        const char* item;
        const char* intervention;
        int interval;
    };
    for (const Row& r : {Row{1, "art1", "SAN", 90}, Row{2, "ART1", "MAN", 20},
                         Row{3, "ART1", "san", 30}, Row{4, "ART2", "SAN", 10}}) {
        TInterventionItems rec;
        rec.Line = r.line;
        rec.Item = r.item;
        rec.Intervention = r.intervention;
        rec.Interval = r.interval;
        Insert(rec);
    }
    // The intervention keeps its lower case in the table, so the search for SAN below has to
    // ignore case to reach this row.
    EXPECT_EQ(Scalar("SELECT Intervention FROM QV_InterventionItems WHERE Line = 3"),
              DbValue(std::string("san")));  // kept as typed

    RRInterventionItems reader;
    ASSERT_EQ(reader.FindRecord(DataStr("Art1"), DataStr("SAN")), TableReader::FOUND);
    EXPECT_EQ(int(reader.GetRecord()->Line), 3);
    EXPECT_EQ(int(reader.GetRecord()->Interval), 30);
    EXPECT_EQ(reader.FindRecord(DataStr("ART1"), DataStr("XYZ")), TableReader::NOT_FOUND);
    // Both parts of the key are required: leaving out either one gives EMPTY_QUERY, not a search
    // by the other part alone.
    EXPECT_EQ(reader.FindRecord(DataStr(""), DataStr("SAN")), TableReader::EMPTY_QUERY);
    EXPECT_EQ(reader.FindRecord(DataStr("ART1"), DataStr("")), TableReader::EMPTY_QUERY);
    EXPECT_TRUE(reader.GetRecord()->IsEmpty());
}

TEST_F(LendMasterDataTest, TechniciansTypedAnyCaseMatchTheirMasterRow) {
    InsertTechnician("t01", "Rossi");
    InsertIntervention("san", "Sanificazione", "t01");
    // The master table stores its key in upper case, while the intervention keeps the technician
    // as typed.
    EXPECT_EQ(Scalar("SELECT Technician FROM QV_Technicians"), DbValue(std::string("T01")));
    EXPECT_EQ(Scalar("SELECT Technician FROM QV_Interventions"), DbValue(std::string("t01")));

    TRInterventions interventions;
    ASSERT_EQ(interventions.FindRecord(DataStr("SAN")), TableReader::FOUND);
    TRTechnicians technicians;
    // Passes the stored t01 straight on to the reader, which must still find the master row T01.
    ASSERT_EQ(technicians.FindRecord(interventions.GetRecord()->Technician), TableReader::FOUND);
    EXPECT_EQ(technicians.GetRecord()->Name.GetString(), "Rossi");
    EXPECT_EQ(technicians.FindRecord(DataStr("T02")), TableReader::NOT_FOUND);
    EXPECT_EQ(technicians.FindRecord(DataStr("")), TableReader::EMPTY_QUERY);
    EXPECT_EQ(interventions.FindRecord(DataStr("")), TableReader::EMPTY_QUERY);
    EXPECT_EQ(interventions.FindRecord(DataStr("MAN")), TableReader::NOT_FOUND);

    // One cost per technician and starting date.
    TTechnicianCosts cost;
    cost.Technician = "t01";
    cost.StartingDate = DataDate(1, 1, 2024);
    cost.OrdinaryCost = 30.0;
    Insert(cost);
    // Only the case of the code changes, so the row clashes with the first on technician and date.
    // Changing the date to 1 July is then enough for the insert to succeed.
    cost.Technician = "T01";
    EXPECT_THROW(Insert(cost), SqlException);
    cost.StartingDate = DataDate(1, 7, 2024);
    EXPECT_NO_THROW(Insert(cost));
}

TEST_F(LendMasterDataTest, ItemsLookupOffersLentItemsOnly) {
    struct Item {
        const char* code;
        const char* description;
        bool lent;
    };
    // I04 is the only item not lent and must be missing from every search below, even when its
    // code is typed in full.
    for (const Item& i :
         {Item{"I02", "Spina", true}, Item{"I01", "Frigo", true}, Item{"i03", "Banco", true},
          Item{"I04", "Armadio", false}, Item{"X05", "Cella", true}}) {
        TFreeLoanItems rec;
        rec.Item = i.code;
        rec.Description = i.description;
        rec.IsFreeLoan = i.lent;
        Insert(rec);
    }
    // LOWER_BUTTON starts at the typed text and runs to the end: from c on come Cella (X05), Frigo
    // (I01) and Spina (I02), while Banco sorts earlier. Selection 7 ignores the typed text and
    // lists the rows as inserted, still without I04.
    CheckSearches<HKLArticoliRizezudu>({
        {HotKeyLink::DIRECT_ACCESS, "i01", {"I01"}},
        {HotKeyLink::DIRECT_ACCESS, "I04", {}},
        {HotKeyLink::DIRECT_ACCESS, "I0", {}},
        {HotKeyLink::UPPER_BUTTON, "i0", {"I01", "I02", "I03"}},
        {HotKeyLink::COMBO_ACCESS, "i0", {"I01", "I02", "I03"}},
        {HotKeyLink::COMBO_ACCESS, "", {"I01", "I02", "I03", "X05"}},
        // From the typed description on, in description order.
        {HotKeyLink::LOWER_BUTTON, "c", {"X05", "I01", "I02"}},
        {HotKeyLink::LOWER_BUTTON, "", {"I03", "X05", "I01", "I02"}},
        {7, "I04", {"I02", "I01", "I03", "X05"}},  // no search, no order
    });
}

TEST_F(LendMasterDataTest, InterventionsLookupTakesTheCodeTypedInFull) {
    for (const char* code : {"SAN", "SAX", "MAN"})
        InsertIntervention(code, code[0] == 'M' ? "Manutenzione" : "Sanificazione", "");
    // If the typed code were used as a pattern, SA_ would match SAN and SAX, and % would match all
    // three. LOWER_BUTTON goes by description, so manu finds MAN through Manutenzione.
    CheckSearches<HKLInterventiRizezudu>({
        {HotKeyLink::DIRECT_ACCESS, "san", {"SAN"}},
        {HotKeyLink::DIRECT_ACCESS, "SA", {}},
        // Wildcards are part of a typed code, so they find no row.
        {HotKeyLink::DIRECT_ACCESS, "SA_", {}},
        {HotKeyLink::DIRECT_ACCESS, "%", {}},
        {HotKeyLink::UPPER_BUTTON, "s", {"SAN", "SAX"}},
        {HotKeyLink::COMBO_ACCESS, "sa", {"SAN", "SAX"}},
        {HotKeyLink::LOWER_BUTTON, "manu", {"MAN"}},
        {7, "SAN", {"SAN", "SAX", "MAN"}},
    });
}

TEST_F(LendMasterDataTest, TechniciansLookupSearchesByCodeOrName) {
    InsertTechnician("T02", "Bianchi");
    InsertTechnician("t01", "Verdi");
    InsertTechnician("A01", "Bassi");
    // LOWER_BUTTON lists the names that begin with the typed text, in name order: b gives Bassi
    // (A01) and Bianchi (T02) but not Verdi. The items lookup, in contrast, lists everything from
    // the typed text on. COMBO_ACCESS ignores the typed text here, unlike in the other two lookups
    // of this test set.
    CheckSearches<HKLTecniciRizezudu>({
        {HotKeyLink::DIRECT_ACCESS, "T01", {"T01"}},
        {HotKeyLink::DIRECT_ACCESS, "T", {}},
        {HotKeyLink::UPPER_BUTTON, "t", {"T01", "T02"}},
        {HotKeyLink::LOWER_BUTTON, "b", {"A01", "T02"}},
        {HotKeyLink::COMBO_ACCESS, "T01", {"T02", "T01", "A01"}},  // every technician, unsorted
        {9, "", {"T02", "T01", "A01"}},
    });
}

TEST_F(LendMasterDataTest, LookupsOpenTheirDocumentsAndKeepTheDefaults) {
    struct Case {
        std::unique_ptr<HotKeyLink> lookup;
        const char* document;
        const char* column;
    };
    // A plain array, because a std::vector would have to copy its elements out of the initializer
    // list and a unique_ptr cannot be copied.
    Case cases[] = {
        {std::make_unique<HKLArticoliRizezudu>(), "ERP.Items.Documents.Items", "Item"},
        {std::make_unique<HKLInterventiRizezudu>(),
         "Calicore.Rizezudu.Documents.InterventiRizezudu", "Intervention"},
        {std::make_unique<HKLTecniciRizezudu>(), "Calicore.Rizezudu.Documents.TecniciRizezudu",
         "Technician"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.lookup->GetAddOnFlyNamespace(), c.document);
        // Compares addresses: the lookup's key must be the named column's field in its own
        // attached record.
        EXPECT_EQ(c.lookup->GetDataObj(),
                  c.lookup->GetAttachedRecord()->GetDataObjFromColumnName(c.column));
        // These lookups accept a code without a row, whereas the contracts lookup requires an
        // existing number.
        EXPECT_FALSE(c.lookup->IsMustExistData()) << c.document;
    }
}

}  // namespace
}  // namespace lendtest
