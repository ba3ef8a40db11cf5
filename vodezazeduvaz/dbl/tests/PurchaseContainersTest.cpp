/*
 * Looks up purchase containers, their item associations and their bills through key readers,
 * against tables created for each test. SetUp makes the four tables and fills only the container
 * table; the other rows are added by the tests that read them. The checks take both the result of
 * FindRecord and the content of GetRecord, because a miss has to leave an empty record and not the
 * previous hit. The last two tests use raw SQL to show which rows the keys refuse, and dropped
 * tables to show which searches never reach the database.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PurchaseMasterDataFixture.h"
#include "tboledb/SqlException.h"
#include "vodezazeduvaz/dbl/RRAnagraficaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TDistinteVodezAzeduvazRighe.h"
#include "vodezazeduvaz/dbl/TRAnagraficaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TRAssociazioneVuotiAcq.h"
#include "vodezazeduvaz/dbl/TRDistinteVodezAzeduvaz.h"

namespace {

using namespace cratestables;
using purchasemasterdata::PurchaseMasterDataFixture;

class PurchaseContainersTest : public PurchaseMasterDataFixture {
protected:
    void SetUp() override {
        CreateTables(
            {RUNTIME_CLASS(TAnagraficaVuotiAcq), RUNTIME_CLASS(TAssociazioneVuotiAcq),
             RUNTIME_CLASS(TDistinteVodezAzeduvaz), RUNTIME_CLASS(TDistinteVodezAzeduvazRighe)},
            {"11-PurchaseContainers.sql"});
        // V1 has three suppliers, one of them no container, V2 has only an empty supplier, and V3
        // has only a row that is no container. The expected results below depend on this mix.
        struct Row {
            const char* empty;
            const char* supplier;
            bool isEmpty;
            const char* description;
        };
        // Inserted out of supplier order; the row of supplier "A" is no container.
        for (const Row& r :
             {Row{"V1", "S2", true, "Crate from S2"}, Row{"V1", "A", false, "Not a container"},
              Row{"V1", "s1", true, "Crate from s1"}, Row{"V2", "", true, "Keg without supplier"},
              Row{"V3", "S1", false, "Item V3"}}) {
            TAnagraficaVuotiAcq rec;
            rec.Empty = r.empty;
            rec.Supplier = r.supplier;
            rec.IsEmpty = r.isEmpty;
            rec.Description = r.description;
            rec.DepositValue = 2.5;
            Insert(rec);
        }
    }
};

TEST_F(PurchaseContainersTest, ContainerIsReadBySupplierAndOnlyWhenMarkedAsAContainer) {
    struct Case {
        const char* empty;
        const char* supplier;
        TableReader::FindResult result;
        const char* description;
    };
    // Only a key with both parts empty gives EMPTY_QUERY. With one part empty the search still
    // runs, which is how V2 is found without a supplier while V1 is not.
    const Case cases[] = {
        {"v1", "S1", TableReader::FOUND, "Crate from s1"},
        {"V1", "s2", TableReader::FOUND, "Crate from S2"},
        {"V1", "A", TableReader::NOT_FOUND, ""},  // IsEmpty false
        {"V1", "", TableReader::NOT_FOUND, ""},   // an empty supplier is a key of its own
        {"V2", "", TableReader::FOUND, "Keg without supplier"},
        {"V2", "S1", TableReader::NOT_FOUND, ""},
        {"V3", "S1", TableReader::NOT_FOUND, ""},
        {"", "S1", TableReader::NOT_FOUND, ""},
        {"", "", TableReader::EMPTY_QUERY, ""},
    };
    // One reader serves all the cases, so their order matters: "V1"/"A" comes right after the hit
    // on "Crate from S2" and must not show that description.
    TRAnagraficaVuotiAcq reader;
    for (const Case& c : cases) {
        EXPECT_EQ(reader.FindRecord(DataStr(c.empty), DataStr(c.supplier)), c.result)
            << c.empty << "/" << c.supplier;
        EXPECT_EQ(reader.GetRecord()->Description.GetString(), c.description) << c.empty;
    }
}

TEST_F(PurchaseContainersTest, RowsetReaderAnswersWithTheFirstSupplierInCodeOrder) {
    struct Case {
        const char* empty;
        TableReader::FindResult result;
        const char* supplier;
    };
    // "S2" was inserted before "s1" and would also come first in a byte-wise comparison, as
    // capitals have lower codes. Getting "s1" therefore shows both that the reader sorts and that
    // the sort ignores case.
    const Case cases[] = {
        {"v1", TableReader::FOUND, "s1"},  // "A" is no container, "s1" sorts before "S2"
        {"V2", TableReader::FOUND, ""},
        {"V3", TableReader::NOT_FOUND, ""},
        {"", TableReader::EMPTY_QUERY, ""},
    };
    RRAnagraficaVuotiAcq reader;
    for (const Case& c : cases) {
        EXPECT_EQ(reader.FindRecord(DataStr(c.empty)), c.result) << c.empty;
        EXPECT_EQ(reader.GetRecord()->Supplier.GetString(), c.supplier) << c.empty;
        // V2 is found with an empty supplier, which is also what a cleared record holds, so it is
        // this flag that tells the hit from a miss.
        EXPECT_EQ(bool(reader.GetRecord()->IsEmpty), c.result == TableReader::FOUND) << c.empty;
    }
}

TEST_F(PurchaseContainersTest, AssociationsAndBillsAreReadByEveryKey) {
    struct Assoc {
        const char* item;
        const char* supplier;
        const char* uom;
        const char* empty;
    };
    // By key, the second row differs from the first only in the supplier and the third only in the
    // unit, so a search that ignored either part could return the wrong container.
    for (const Assoc& a : {Assoc{"I1", "S1", "PZ", "V1"}, Assoc{"I1", "S2", "PZ", "V2"},
                           Assoc{"I1", "S1", "CT", "V3"}}) {
        TAssociazioneVuotiAcq rec;
        rec.Item = a.item;
        rec.Supplier = a.supplier;
        rec.UoM = a.uom;
        rec.Empty = a.empty;
        Insert(rec);
    }
    struct AssocCase {
        const char* item;
        const char* supplier;
        const char* uom;
        TableReader::FindResult result;
        const char* empty;
    };
    // I1/S2/CT is made of values that each occur in the table but not together. Unlike the
    // container reader, this one gives EMPTY_QUERY as soon as one part is empty.
    const AssocCase assocCases[] = {
        {"i1", "s1", "pz", TableReader::FOUND, "V1"},
        {"I1", "S2", "PZ", TableReader::FOUND, "V2"},
        {"I1", "S2", "CT", TableReader::NOT_FOUND, ""},
        {"", "S1", "PZ", TableReader::EMPTY_QUERY, ""},
        {"I1", "", "PZ", TableReader::EMPTY_QUERY, ""},
        {"I1", "S1", "", TableReader::EMPTY_QUERY, ""},
    };
    TRAssociazioneVuotiAcq assocReader;
    for (const AssocCase& c : assocCases) {
        EXPECT_EQ(assocReader.FindRecord(DataStr(c.item), DataStr(c.supplier), DataStr(c.uom)),
                  c.result)
            << c.item << "/" << c.supplier << "/" << c.uom;
        EXPECT_EQ(assocReader.GetRecord()->Empty.GetString(), c.empty);
    }

    for (const char* supplier : {"S1", "S2"}) {
        TDistinteVodezAzeduvaz rec;
        rec.EmptyBOM = "B1";
        rec.Supplier = supplier;
        // The supplier is part of the text, so the description alone shows which of the two B1
        // rows was read.
        rec.Description = std::string("Bill of ") + supplier;
        Insert(rec);
    }
    struct BillCase {
        const char* bill;
        const char* supplier;
        TableReader::FindResult result;
        const char* description;
    };
    const BillCase billCases[] = {
        {"b1", "s2", TableReader::FOUND, "Bill of S2"},
        {"B1", "S3", TableReader::NOT_FOUND, ""},
        {"B1", "", TableReader::EMPTY_QUERY, ""},
        {"", "S1", TableReader::EMPTY_QUERY, ""},
    };
    TRDistinteVodezAzeduvaz billReader;
    for (const BillCase& c : billCases) {
        EXPECT_EQ(billReader.FindRecord(DataStr(c.bill), DataStr(c.supplier)), c.result)
            << c.bill << "/" << c.supplier;
        EXPECT_EQ(billReader.GetRecord()->Description.GetString(), c.description);
    }
}

// Codes differ only in case from the stored ones: the keys still take them as the same.
TEST_F(PurchaseContainersTest, KeysRejectASecondRowOfTheSameCodesInAnotherCase) {
    // Raw SQL goes past the record classes, so it is the table that has to refuse the row. V1 of
    // S2 is already there from SetUp.
    auto& db = company.GetConnection();
    EXPECT_THROW(db.Execute("INSERT INTO QV_PurchaseEmpty (Empty, Supplier) VALUES ('v1', 's2')"),
                 SqlException);
    // The same container under a new supplier is accepted, so the supplier is part of the key.
    db.Execute("INSERT INTO QV_PurchaseEmpty (Empty, Supplier) VALUES ('V1', 'S3')");
    const char* pairs[][2] = {
        {"INSERT INTO QV_EmptyAssociation (Item, Supplier, UoM) VALUES ('I1', 'S1', 'PZ')",
         "INSERT INTO QV_EmptyAssociation (Item, Supplier, UoM) VALUES ('i1', 's1', 'pz')"},
        {"INSERT INTO QV_PurchaseEmptyBOM (EmptyBOM, Supplier) VALUES ('B1', 'S1')",
         "INSERT INTO QV_PurchaseEmptyBOM (EmptyBOM, Supplier) VALUES ('b1', 's1')"},
        {"INSERT INTO QV_PurchaseEmptyBOMDetail (EmptyBOM, Supplier, Line) VALUES ('B1', 'S1', 1)",
         "INSERT INTO QV_PurchaseEmptyBOMDetail (EmptyBOM, Supplier, Line) VALUES ('b1', 's1', 1)"},
    };
    // The first statement of a pair has to succeed, or its exception ends the test. Only then does
    // the refusal of the second show that the two spellings collide.
    for (const auto& p : pairs) {
        db.Execute(p[0]);
        EXPECT_THROW(db.Execute(p[1]), SqlException) << p[1];
    }
    // The same bill of another supplier is a bill of its own.
    db.Execute(
        "INSERT INTO QV_PurchaseEmptyBOMDetail (EmptyBOM, Supplier, Line) VALUES ('B1', 'S2', 1)");
}

// With the tables gone, a reader that ran its query would fail.
TEST_F(PurchaseContainersTest, EmptyKeysRunNoQuery) {
    for (const char* table : {"QV_PurchaseEmpty", "QV_EmptyAssociation", "QV_PurchaseEmptyBOM"})
        company.GetConnection().ExecuteScript(std::string("DROP TABLE ") + table);
    const DataStr none;
    const DataStr code("X");
    struct Case {
        const char* what;
        std::function<TableReader::FindResult()> find;
    };
    // The lambdas hold none and code by reference and run in the loop below, while both are still
    // in scope. Each call builds its own reader, so no state passes between the cases.
    const Case skipped[] = {
        {"container", [&] { return TRAnagraficaVuotiAcq().FindRecord(none, none); }},
        {"container rowset", [&] { return RRAnagraficaVuotiAcq().FindRecord(none); }},
        {"association item", [&] { return TRAssociazioneVuotiAcq().FindRecord(none, code, code); }},
        {"association supplier",
         [&] { return TRAssociazioneVuotiAcq().FindRecord(code, none, code); }},
        {"association unit", [&] { return TRAssociazioneVuotiAcq().FindRecord(code, code, none); }},
        {"bill code", [&] { return TRDistinteVodezAzeduvaz().FindRecord(none, code); }},
        {"bill supplier", [&] { return TRDistinteVodezAzeduvaz().FindRecord(code, none); }},
    };
    for (const Case& c : skipped) EXPECT_EQ(c.find(), TableReader::EMPTY_QUERY) << c.what;
    // With just one part filled the container reader does run its query, and the dropped table
    // makes it throw. This also confirms that the results above came without a query.
    EXPECT_THROW(TRAnagraficaVuotiAcq().FindRecord(none, code), SqlException);
    EXPECT_THROW(TRAnagraficaVuotiAcq().FindRecord(code, none), SqlException);
}

}  // namespace
