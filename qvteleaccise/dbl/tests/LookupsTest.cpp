// The 26 lookups: what each selection type finds, in which order, and the drop-down text.
#include <gtest/gtest.h>

#include "ExciseTablesFixture.h"
#include "qvteleaccise/dbl/HKLCausaliContrassegni.h"
#include "qvteleaccise/dbl/HKLCausaliMovimentazione.h"
#include "qvteleaccise/dbl/HKLPeriodi.h"
#include "qvteleaccise/dbl/HKLRegistri.h"
#include "qvteleaccise/dbl/TDAATabelle.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/DataLng.h"

namespace {

using namespace excisetables;
using Names = std::vector<std::string>;

// One lookup with the table and columns it must read, the document it opens and the character
// between code and description in its drop-down text. The tests run the same checks over each
// entry.
struct LookupCase {
    const CRuntimeClass* lookup;
    const char* table;
    const char* code;
    const char* description;
    const char* document;  // after "Calicore.QVTeleAccise.Documents."
    char separator;
};

// Each entry has a table of its own, so seeding one does not disturb another. The last test takes
// the entry at index 14, so a new entry placed before it shifts that index.
const LookupCase kLookups[] = {
    {RUNTIME_CLASS(HKLRegistri), "QV_Register", "RegisterType", "Description", "ProtocolliRegistri",
     ' '},
    {RUNTIME_CLASS(HKLCausaliMovimentazione), "QV_MovementReason", "Reason", "Description",
     "CausaliMovimentazione", ' '},
    {RUNTIME_CLASS(HKLPeriodi), "QV_Period", "Period", "Description", "Periodi", ' '},
    {RUNTIME_CLASS(HKLCausaliContrassegni), "QV_StripReason", "Reason", "Description",
     "CausaliContrassegni", ' '},
    {RUNTIME_CLASS(HKLLingue), "DAA_T001", "Codice", "Descrizione", "Lingue", ' '},
    {RUNTIME_CLASS(HKLDurata), "DAA_T002", "Codice", "Descrizione", "Durata", ' '},
    {RUNTIME_CLASS(HKLGaranzia), "DAA_T003", "Codice", "Descrizione", "Garanzia", ' '},
    {RUNTIME_CLASS(HKLStatiMembri), "DAA_T004", "Codice", "Descrizione", "StatiMembri", ' '},
    {RUNTIME_CLASS(HKLPaesiTerzi), "DAA_T005", "Codice", "Descrizione", "PaesiTerzi", ' '},
    {RUNTIME_CLASS(HKLGarante), "DAA_T007", "Codice", "Descrizione", "Garante", ' '},
    {RUNTIME_CLASS(HKLModoTrasporto), "DAA_T008", "Codice", "Descrizione", "ModoTrasporto", ' '},
    {RUNTIME_CLASS(HKLUnitaTrasporto), "DAA_T009", "Codice", "Descrizione", "UnitaTrasporto", ' '},
    {RUNTIME_CLASS(HKLImballi), "DAA_T010", "Codice", "DescrizioneItaliana", "Imballi", ' '},
    {RUNTIME_CLASS(HKLCancellazione), "DAA_T011", "Codice", "Descrizione", "Cancellazione", ' '},
    {RUNTIME_CLASS(HKLProdottiAccisa), "DAA_T012", "CPA", "Descrizione", "ProdottiAccisa", '\n'},
    {RUNTIME_CLASS(HKLUnitaMisura), "DAA_T013", "Codice", "Descrizione", "UnitaMisura", ' '},
    {RUNTIME_CLASS(HKLMessaggi), "DAA_T014", "Codice", "Descrizione", "Messaggi", ' '},
    {RUNTIME_CLASS(HKLDestinazione), "DAA_T015", "Codice", "Descrizione", "Destinazione", ' '},
    {RUNTIME_CLASS(HKLOrganizzazione), "DAA_T016", "Codice", "Descrizione", "Organizzazione", ' '},
    {RUNTIME_CLASS(HKLOrigineSpedizione), "DAA_T017", "Codice", "Descrizione", "OrigineSpedizione",
     ' '},
    {RUNTIME_CLASS(HKLCategorieVino), "DAA_T018", "Codice", "Descrizione", "CategorieVino", ' '},
    {RUNTIME_CLASS(HKLZoneVino), "DAA_T019", "Codice", "Descrizione", "ZoneVino", ' '},
    {RUNTIME_CLASS(HKLTrattamenti), "DAA_T020", "Codice", "Descrizione", "Trattamenti", ' '},
    {RUNTIME_CLASS(HKLEsitoRicezione), "DAA_T023", "Codice", "Descrizione", "EsitoRicezione", ' '},
    {RUNTIME_CLASS(HKLCali), "DAA_T024", "Codice", "Descrizione", "Cali", ' '},
    {RUNTIME_CLASS(HKLMotivi), "DAA_T025", "Codice", "Descrizione", "Motivi", ' '},
};

// Three rows whose code order, description order and insertion order all differ. Where the
// table has a second description, it would match every search on "B".
const std::pair<const char*, const char*> kRows[] = {
    {"B2", "Alfa"}, {"A1", "Bravo"}, {"B1", "Beta"}};

// Fills a lookup's table with the three rows above, creates the lookup from its runtime class and
// reduces a search to the codes it found.
class ExciseLookupsTest : public excisetest::ExciseTablesFixture {
protected:
    void Seed(const LookupCase& c) {
        for (const auto& [code, description] : kRows) {
            // DAA_T010 has an English description as well, filled with 'Box' in each row. If the
            // search by description looked there too, "B" would also return B2, whose description
            // is Alfa.
            const bool english = std::string(c.table) == "DAA_T010";
            // Table and column names cannot be statement parameters, so they are joined into the
            // text; the code and description are passed as values.
            db().Execute(std::string("INSERT INTO ") + c.table + " (" + c.code + ", " +
                             c.description + (english ? ", DescrizioneInglese" : "") +
                             ") VALUES (?, ?" + (english ? ", 'Box'" : "") + ")",
                         {std::string(code), std::string(description)});
        }
    }
    static std::unique_ptr<HotKeyLink> Make(const LookupCase& c) {
        // The caller owns the new object. The cast gives null for a class that is no HotKeyLink,
        // so a test should check the result before using it.
        return std::unique_ptr<HotKeyLink>(dynamic_cast<HotKeyLink*>(c.lookup->CreateObject()));
    }
    static Names Codes(HotKeyLink& lookup, const char* value, int selectionType,
                       const LookupCase& c) {
        DataStr typed(value);
        Names codes;
        // The codes keep the order of the rows found, so comparing them checks the sorting
        // together with the filter.
        for (const auto& row : lookup.Search(&typed, selectionType))
            codes.push_back(row->GetDataObjFromColumnName(c.code)->FormatData());
        return codes;
    }
};

// For "B", type 3 drops Alfa and keeps Bravo and Beta; Beta sorts first, so the codes are B1, A1.
// Type 2 keeps the codes B1 and B2 and puts B1 first, although B2 was inserted earlier.
TEST_F(ExciseLookupsTest, EachSelectionTypeFiltersAndSortsItsColumn) {
    struct Query {
        const char* value;
        int selectionType;
        Names codes;
    };
    const Query queries[] = {
        {"b1", 1, {"B1"}},             // the code typed, in any case
        {"C9", 1, {}},                 // a code that is not there
        {"B", 2, {"B1", "B2"}},        // a search by code, sorted by code
        {"B", 4, {"B1", "B2"}},        // the same from the drop-down
        {"B", 3, {"B1", "A1"}},        // a search by description, sorted by it
        {"B", 7, {"B2", "A1", "B1"}},  // any other type: every row, as stored
    };
    for (const LookupCase& c : kLookups) {
        SCOPED_TRACE(c.lookup->m_lpszClassName);
        Seed(c);
        const auto lookup = Make(c);
        ASSERT_TRUE(lookup);
        // One lookup object serves the six queries in turn, so a filter or sort left over from one
        // would show in the next.
        for (const Query& q : queries)
            EXPECT_EQ(Codes(*lookup, q.value, q.selectionType, c), q.codes)
                << "type " << q.selectionType << " for " << q.value;
    }
}

TEST_F(ExciseLookupsTest, FillsItsCodeShowsCodeAndDescriptionAndOpensItsDocument) {
    for (const LookupCase& c : kLookups) {
        SCOPED_TRACE(c.lookup->m_lpszClassName);
        Seed(c);
        const auto lookup = Make(c);
        DataStr typed("A1");
        // The record must be found before the checks below, which read the values it loaded.
        ASSERT_EQ(lookup->FindRecord(&typed), TableReader::FOUND);
        SqlRecord* record = lookup->GetAttachedRecord();
        // This compares addresses: the lookup's data object must be the code field of its own
        // record, not a copy with an equal value.
        EXPECT_EQ(lookup->GetDataObj(), record->GetDataObjFromColumnName(c.code));
        // With a space between them this gives "A1 Bravo"; for HKLProdottiAccisa the description
        // goes on a second line.
        EXPECT_EQ(lookup->FormatComboItem(record), std::string("A1") + c.separator + "Bravo");
        // Type 2 searches by code, and A1 is the only code that matches, so one item comes back in
        // the same format.
        EXPECT_EQ(lookup->SearchComboItems(&typed, 2),
                  Names{std::string("A1") + c.separator + "Bravo"});
        EXPECT_EQ(lookup->GetAddOnFlyNamespace(),
                  std::string("Calicore.QVTeleAccise.Documents.") + c.document);
    }
}

// The lookup expects text but gets a number. The mistake must be recorded once, under the method
// that noticed it, and must not stop the search.
TEST_F(ExciseLookupsTest, AValueThatIsNoTextIsReportedAndTheSearchGoesOn) {
    const LookupCase& products = kLookups[14];
    // Guards the index: if the table is reordered, the test stops here and does not seed the wrong
    // table.
    ASSERT_EQ(products.lookup, RUNTIME_CLASS(HKLProdottiAccisa));
    Seed(products);
    HKLProdottiAccisa lookup;
    // Reports left from earlier work are cleared, so the single one counted below comes from this
    // search.
    ApplicationContext::Get().ClearAssertionReports();
    DataLng number(5);
    // Type 9 has no filter of its own, so the three seeded rows come back whatever the value is.
    EXPECT_EQ(lookup.Search(&number, 9).size(), 3u);
    const auto reports = ApplicationContext::Get().GetAssertionReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].method, "HKLProdottiAccisa::OnPrepareQuery");
    EXPECT_NE(lookup.GetRecord(), nullptr);
}

}  // namespace
