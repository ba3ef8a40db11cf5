// The library as the host sees it: what it registers, and the extra columns it brings.
#include <gtest/gtest.h>

#include "ExciseTablesFixture.h"
#include "erp/core/TCustSupp.h"
#include "erp/core/TCustSuppBranches.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "qvteleaccise/dbl/TAcciseBranchesAddOn.h"
#include "qvteleaccise/dbl/TInventoryEntriesAddOn.h"
#include "qvteleaccise/dbl/TRegistri.h"
#include "qvteleaccise/dbl/TTAInvEntriesDetailAddOn.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/CBaseApp.h"
#include "tboledb/CRTAddOnNewFieldsArray.h"
#include "tboledb/DatabaseRelease.h"
#include "testing/SchemaCheck.h"

namespace {

using namespace excisetables;
using excisetest::kLibrary;
using Names = std::vector<std::string>;

// Adds nothing to its host record; it is there to show that the extra columns go by the exact
// class and are not passed on to a derived one.
class DerivedInventoryEntries : public erp::TInventoryEntries {
    DECLARE_DYNCREATE(DerivedInventoryEntries)
};
IMPLEMENT_DYNCREATE(DerivedInventoryEntries, erp::TInventoryEntries)

// A record of another module that claims the excise products' table.
class TOtherProducts : public SqlRecord {
    DECLARE_DYNCREATE(TOtherProducts)
public:
    // Only the table name matters for the clash, so the binding is closed at position 0 without a
    // column.
    TOtherProducts() : SqlRecord("DAA_T012") { EndBindData(0); }
};
IMPLEMENT_DYNCREATE(TOtherProducts, SqlRecord)

Names ExpectedTables() {
    // The names stand in catalog order, which the tests compare as well as the names themselves.
    // These nine, the 22 numbered tables, the 14 other DAA_ tables and the customs file table make
    // 46.
    Names tables = {"QV_InlandDutyReason",  "QV_StripReason",      "QV_MovementReason",
                    "QV_Register",          "QV_RegisterProtocol", "QV_Reformation",
                    "QV_TeleAcciseDefault", "QV_Period",           "QV_CustSuppAccise"};
    for (const char* n :
         {"001", "002", "003", "004", "005", "007", "008", "009", "010", "011", "012",
          "013", "014", "015", "016", "017", "018", "019", "020", "023", "024", "025"})
        tables.push_back(std::string("DAA_T") + n);
    for (const char* t : {"Testa", "DAUImportazione", "Spedizione", "Destinazione", "Garanzie",
                          "Trasporto", "TrasportoDettaglio", "Dettaglio", "Imballaggi", "Vino",
                          "Trattamenti", "Certificati", "NotaRicevimento", "MotiviInsoddisfazione"})
        tables.push_back(std::string("DAA_") + t);
    // The customs files committed and still to be put in place.
    tables.push_back("QV_CustomsFileDue");
    return tables;
}

// Gives the tests the loaded library's own interface object, so that they can call it again on
// connections of their choice, and the part of a catalog that belongs to the library.
class ExciseInterfaceTest : public excisetest::ExciseTablesFixture {
protected:
    AddOnInterfaceObj& AddOn() {
        // The library is found by its full namespace. The method answers a reference, so a missing
        // library has to be an exception, which fails the test that asked.
        for (const auto& library : company.GetLoader().GetLibraries())
            if (library->GetNamespace().ToString() == kLibrary) return *library->GetAddOn();
        throw std::runtime_error("ExciseTables is not loaded");
    }
    static Names CatalogTables(SqlConnection& connection) {
        Names tables;
        // Entries of other modules are left out by the namespace prefix. A view gets a suffix, so
        // one entered in place of a table cannot compare equal to the plain name.
        for (const auto& e : connection.GetCatalog().GetEntries())
            if (e.ns.ToString().starts_with("Table.Calicore.QVTeleAccise.Dbl."))
                tables.push_back(e.tableName + (e.kind == SqlCatalog::VIEW ? " (view)" : ""));
        return tables;
    }
};

// Three lists must agree entry by entry: the names written above, the catalog of the open company
// and the record classes of AllRecords.
TEST_F(ExciseInterfaceTest, EntersItsFortySixTablesInOrderAtRelease9) {
    const Names expected = ExpectedTables();
    ASSERT_EQ(expected.size(), 46u);
    EXPECT_EQ(CatalogTables(db()), expected);
    EXPECT_EQ(AddOn().AOI_DatabaseRelease(), 9);
    // Each entry is its record class, as the catalog lists it.
    const auto records = excisetest::AllRecords();
    // The loop below uses the positions of one list to index the other, so the test must stop here
    // if their lengths differ.
    ASSERT_EQ(records.size(), expected.size());
    for (size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(CreateRecord(records[i])->GetTableName(), expected[i]);
}

// Another module claims DAA_T012 first on a second connection, so the library's own entry for that
// table is refused. The 45 others must still be entered, in their order, and the call must answer
// false.
TEST_F(ExciseInterfaceTest, ARefusedEntryStopsNoOtherAndMakesTheResultFalse) {
    SqlConnection other;
    other.Open((company.GetFolder() / "other.db").string());
    ASSERT_TRUE(other.RegisterCatalogEntry("", CTBNamespace("Table.Other.Module.Dbl.DAA_T012"),
                                           RUNTIME_CLASS(TOtherProducts), SqlCatalog::TABLE));
    CTBNamespace library(kLibrary);
    EXPECT_FALSE(AddOn().AOI_RegisterTables(&other, "", &library));
    Names expected = ExpectedTables();
    // The other module's claim lies under "Table.Other.", which CatalogTables filters out, so the
    // name must be missing from the list altogether.
    std::erase(expected, "DAA_T012");
    EXPECT_EQ(CatalogTables(other), expected);
    // The wait cursor count must be back to zero even though an entry was refused.
    EXPECT_EQ(AfxGetBaseApp()->GetWaitCursorCount(), 0);

    // On a connection that was never opened the call must fail as a whole and leave no entry
    // behind.
    SqlConnection closed;
    EXPECT_FALSE(AddOn().AOI_RegisterTables(&closed, "", &library));
    EXPECT_TRUE(closed.GetCatalog().GetEntries().empty());
}

// The order of declaration is checked too, since the two lists are compared as they stand.
TEST_F(ExciseInterfaceTest, DeclaresTwentySixLookupsUnderTheirShortNames) {
    Names declared;
    // Each function is compared as its namespace and class name together, for example
    // "HotKeyLink.Calicore.QVTeleAccise.Dbl.Registri HKLRegistri", so the class must be named HKL
    // plus the short name.
    for (const auto& f : AddOn().GetDeclaredFunctions())
        declared.push_back(f->GetNamespace().ToString() + " " + f->GetClass()->m_lpszClassName);
    Names expected;
    for (const char* name : {"Registri",       "CausaliMovimentazione",
                             "Periodi",        "CausaliContrassegni",
                             "Lingue",         "Durata",
                             "Garanzia",       "StatiMembri",
                             "PaesiTerzi",     "Garante",
                             "ModoTrasporto",  "UnitaTrasporto",
                             "Imballi",        "Cancellazione",
                             "ProdottiAccisa", "UnitaMisura",
                             "Messaggi",       "Destinazione",
                             "Organizzazione", "OrigineSpedizione",
                             "CategorieVino",  "ZoneVino",
                             "Trattamenti",    "EsitoRicezione",
                             "Cali",           "Motivi"})
        expected.push_back(std::string("HotKeyLink.Calicore.QVTeleAccise.Dbl.") + name + " HKL" +
                           name);
    EXPECT_EQ(declared, expected);
}

// One record class, the column set it should be given and that set's expected layout text.
struct SetCase {
    const CRuntimeClass* host;
    const CRuntimeClass* set;  // null for none
    const char* columns;       // "*" marks an upper-case column
};

// The first three cases must each get exactly one set. The last three must get none: a class
// derived from a host, a host record without extra columns and one of the module's own records.
TEST_F(ExciseInterfaceTest, ExtraColumnsGoToTheThreeHostClassesThemselvesOnly) {
    const SetCase cases[] = {
        {RUNTIME_CLASS(erp::TInventoryEntries), RUNTIME_CLASS(TInventoryEntriesAddOn),
         "QV_DocumentType*"},
        {RUNTIME_CLASS(erp::TInventoryEntriesDetail), RUNTIME_CLASS(TTAInvEntriesDetailAddOn),
         "QV_Rectification QV_RegisterLine QV_StripSeries QV_FromStrip QV_ToStrip "
         "QV_SentRecord"},
        {RUNTIME_CLASS(erp::TCustSuppBranches), RUNTIME_CLASS(TAcciseBranchesAddOn),
         "QV_AccisaCode"},
        {RUNTIME_CLASS(DerivedInventoryEntries), nullptr, ""},
        {RUNTIME_CLASS(erp::TCustSupp), nullptr, ""},
        {RUNTIME_CLASS(TRegistri), nullptr, ""},
    };
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.host->m_lpszClassName);
        CRTAddOnNewFieldsArray sets;
        std::string text;
        AddOn().AOI_AddOnNewColumns(c.host, &sets, text, CTBNamespace(kLibrary));
        // The test stops here on a wrong count, because GetAt(0) below needs one set in the array.
        ASSERT_EQ(sets.GetSize(), c.set ? 1 : 0);
        if (!c.set) continue;
        EXPECT_EQ(sets.GetAt(0)->GetAddOnFieldsClass(), c.set);

        // On a host record, the set's columns follow one another after the host's own.
        const auto record = CreateRecord(c.host);
        // The set is now looked up on a real host record, which shows that it was attached there
        // and not only offered by the call above.
        SqlAddOnFieldsColumn* set = record->GetAddOnFields(c.set);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(excisetest::Layout(*record, set), c.columns);
        // The index of the set's first column is the base: column i must lie at first + i, so the
        // six columns of the detail line run from first to first + 5.
        const int first = record->GetIndexFromDataObj(
            record->GetDataObjFromColumnName(set->GetColumnNames().front()));
        for (size_t i = 0; i < set->GetColumnNames().size(); ++i)
            EXPECT_EQ(record->GetIndexFromDataObj(
                          record->GetDataObjFromColumnName(set->GetColumnNames()[i])),
                      first + int(i));
    }
}

// The answer is the start plus the number of columns bound: from 10, six columns give 16 and one
// gives 11. A wrong answer would make the next set's columns overlap these or leave a gap.
TEST_F(ExciseInterfaceTest, BindingASetFromAnIndexAnswersTheIndexAfterIt) {
    EXPECT_EQ(TTAInvEntriesDetailAddOn().BindAddOnFields(10), 16);
    EXPECT_EQ(TInventoryEntriesAddOn().BindAddOnFields(10), 11);
    EXPECT_EQ(TAcciseBranchesAddOn().BindAddOnFields(10), 11);
    // A new line starts with no register data and the first rectification kind.
    erp::TInventoryEntriesDetail line;
    // The set is read through a host line, so the values checked are those that a newly made line
    // really carries.
    auto* set = AddOnFieldsOf<TTAInvEntriesDetailAddOn>(&line);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->QV_Rectification.GetValue(), DataEnum::MakeValue(7005, 0));
    EXPECT_TRUE(set->QV_RegisterLine.IsEmpty() && set->QV_StripSeries.IsEmpty() &&
                set->QV_FromStrip.IsEmpty() && set->QV_ToStrip.IsEmpty());
}

TEST_F(ExciseInterfaceTest, TheSchemaMatchesTheRecordsBothWaysAndIsBroughtUpOnce) {
    // An empty list means that the check found no difference between the records and the tables.
    EXPECT_EQ(SchemaCheck::Run(db()), Names{});
    // The count makes sure that the module was met exactly once; without it, a list that lacks the
    // module would pass with nothing compared.
    int seen = 0;
    for (const auto& r : company.GetReleases())
        if (r.module == "QVTeleAccise") {
            ++seen;
            EXPECT_EQ(r.release, 9);
            EXPECT_TRUE(r.upgraded);
        }
    EXPECT_EQ(seen, 1);
    // A second run over the same database must find each module's release already stored and
    // upgrade none.
    for (const auto& r : DatabaseRelease(db()).Run(company.GetLoader().GetDatabaseModules()))
        EXPECT_FALSE(r.upgraded) << r.module;
    // The second run must also leave the schema as it was.
    EXPECT_EQ(SchemaCheck::Run(db()), Names{});
}

}  // namespace
