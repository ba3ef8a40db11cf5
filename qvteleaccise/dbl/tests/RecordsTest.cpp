// The records: their columns, their starting values, and what a stored row gives back.
#include <gtest/gtest.h>

#include "ExciseTablesFixture.h"
#include "erp/core/SqlRecordSlavable.h"
#include "qvteleaccise/dbl/TCausaliAccise.h"
#include "qvteleaccise/dbl/TCausaliContrassegni.h"
#include "qvteleaccise/dbl/TCausaliMovimentazione.h"
#include "qvteleaccise/dbl/TCustSuppAccise.h"
#include "qvteleaccise/dbl/TDAAElettronico.h"
#include "qvteleaccise/dbl/TDAATabelle.h"
#include "qvteleaccise/dbl/TPeriodi.h"
#include "qvteleaccise/dbl/TProtocolliRegistro.h"
#include "qvteleaccise/dbl/TRavvedimenti.h"
#include "qvteleaccise/dbl/TRegistri.h"
#include "qvteleaccise/dbl/TTeleAcciseDefault.h"
#include "tbgeneric/DataEnum.h"

namespace {

using namespace excisetables;
using excisetest::Layout;

// Base of the tests that store and read rows. The layout tests below use plain TEST, as they only
// inspect records in memory.
class ExciseRecordsTest : public excisetest::ExciseTablesFixture {};

// Compares each record's columns, in order, with a one-line layout. A "*" marks a column kept in
// capitals and a "~" a local one that is not stored, so a column that is added, moved, renamed or
// loses its mark fails the test.
TEST(ExciseRecordLayoutTest, TheMasterTablesBindTheirColumnsWithTheCodesInCapitals) {
    const std::pair<const CRuntimeClass*, const char*> cases[] = {
        {RUNTIME_CLASS(TTeleAcciseDefault),
         "Default_Id* AnhydrousUM* HydrateUM* OfficeCode CodeUA MonthlyExport PathFile "
         "DutyRepository BranchProgressive BranchGuarantee COGuarantor FiscalCode"},
        {RUNTIME_CLASS(TRegistri),
         "RegisterType* Description FiscalPosition PercGuarantee RegisterRef*"},
        {RUNTIME_CLASS(TProtocolliRegistro), "RegisterType* FiscalYear ProtocolNo RegisterLine"},
        {RUNTIME_CLASS(TCausaliAccise),
         "Reason* UseRegister RegisterInventory RegisterCharge RegisterDischarge CreateDebt "
         "RegisterType* MovementReason* StripReason* VerbalDoc* DischargeDoc DischargeReason"},
        {RUNTIME_CLASS(TCausaliContrassegni),
         "Reason* Description Discharge IsInternal IsExternal"},
        {RUNTIME_CLASS(TCausaliMovimentazione),
         "Reason* Description Discharge IsInternal IsExternal"},
        {RUNTIME_CLASS(TPeriodi), "Period* Description"},
        {RUNTIME_CLASS(TRavvedimenti),
         "IdReformation ReferenceDate FiscalYear Period* TributesAmount LeastSanction "
         "ReductionPerc SanctionAmount LegalRate ArrearDays InterestOnArrears TributeCharges* "
         "Notes ReformationDate RectificationDate Rectification"},
        {RUNTIME_CLASS(TCustSuppAccise), "CustSupp* CustSuppType AccisaCode"},
        {RUNTIME_CLASS(TDAA001), "Codice Descrizione"},
        {RUNTIME_CLASS(TDAA010), "Codice DescrizioneItaliana DescrizioneInglese Numerabile"},
        {RUNTIME_CLASS(TDAA012), "CPA CAT UM Descrizione Alcolico Plato Densita"},
        {RUNTIME_CLASS(TDAA015), "Codice Descrizione DAA Cambio"},
        {RUNTIME_CLASS(TDAA025), "Codice Descrizione"},
        {RUNTIME_CLASS(TDAATrattamenti), "DocId Progressivo RifDettaglio Trattamento Descrizione~"},
        {RUNTIME_CLASS(TDAACertificati),
         "DocId Progressivo Descrizione LinguaDescrizione Riferimento LinguaRiferimento"},
        {RUNTIME_CLASS(TDAAMotiviInsoddisfazione),
         "DocId Progressivo SubId CodiceMotivo Descrizione~ InfoAggiuntive LinguaAggiuntive"},
    };
    // The record is built from its runtime class, so this also checks that each listed class can
    // be created dynamically.
    for (const auto& [cls, layout] : cases) EXPECT_EQ(Layout(*CreateRecord(cls)), layout);
    // The legal rate is kept as money, the guarantee and the reduction as percentages.
    TRavvedimenti reformation;
    // The layout text carries no data types, so the ones easily confused, money and percentage,
    // are checked separately.
    EXPECT_EQ(reformation.LegalRate.GetDataType(), DataType::Money);
    EXPECT_EQ(reformation.ReductionPerc.GetDataType(), DataType::Percent);
    EXPECT_EQ(TRegistri().PercGuarantee.GetDataType(), DataType::Percent);
}

// For the wider e-AD tables this checks the number of columns, that DocId comes first, that no
// column forces capitals, and that exactly the expected column is local.
TEST(ExciseRecordLayoutTest, TheEADTablesCountTheirColumnsWithOneLocalDescriptionAtMost) {
    struct Case {
        const CRuntimeClass* cls;
        int columns;
        int local;  // the index of the local description, -1 for none
    };
    // The local index counts from zero: in TDAATrattamenti, with 5 columns, index 4 is the last
    // one, while in TDAADettaglio it is the fifth of 28.
    const Case cases[] = {
        {RUNTIME_CLASS(TDAAElettronico), 21, -1},
        {RUNTIME_CLASS(TDAUImportazione), 3, -1},
        {RUNTIME_CLASS(TDAASpedizione), 16, -1},
        {RUNTIME_CLASS(TDAADestinazione), 18, -1},
        {RUNTIME_CLASS(TDAAGaranzie), 18, -1},
        {RUNTIME_CLASS(TDAATrasporto), 16, -1},
        {RUNTIME_CLASS(TDAATrasportoDettaglio), 9, -1},
        {RUNTIME_CLASS(TDAADettaglio), 28, 4},
        {RUNTIME_CLASS(TDAAImballaggi), 8, -1},
        {RUNTIME_CLASS(TDAAVino), 6, -1},
        {RUNTIME_CLASS(TDAATrattamenti), 5, 4},
        {RUNTIME_CLASS(TDAACertificati), 6, -1},
        {RUNTIME_CLASS(TDAANotaRicevimento), 5, -1},
        {RUNTIME_CLASS(TDAAMotiviInsoddisfazione), 7, 4},
    };
    for (const Case& c : cases) {
        const auto record = CreateRecord(c.cls);
        // Names the table in any failure of this round, as the same checks run for every record.
        SCOPED_TRACE(record->GetTableName());
        // Must stop the test on a mismatch, because the loop below indexes up to the expected
        // count and would run past the end of a shorter record.
        ASSERT_EQ(record->GetSize(), c.columns);
        EXPECT_EQ(record->GetAt(0).name, "DocId");
        for (int i = 0; i < c.columns; ++i) {
            const auto& column = record->GetAt(i);
            EXPECT_FALSE(column.obj->IsUpperCase()) << column.name;
            // With -1 the right side is false at every index, so a table listed without a local
            // description may not have one at all.
            EXPECT_EQ(column.local, i == c.local) << column.name;
        }
        if (c.local >= 0) {
            EXPECT_EQ(record->GetAt(c.local).name, "Descrizione");
            EXPECT_EQ(record->GetAt(c.local).length, 256);
            EXPECT_EQ(record->GetAt(c.local).obj->GetDataType(), DataType::String);
        }
    }
    // The body lines sit on the host's slave-record base.
    EXPECT_TRUE(TDAADettaglio().IsKindOf(RUNTIME_CLASS(erp::SqlRecordSlavable)));
    // The head is checked too, to show that the slave base belongs to the lines and is not shared
    // by all the records.
    EXPECT_FALSE(TDAAElettronico().IsKindOf(RUNTIME_CLASS(erp::SqlRecordSlavable)));
}

// Walks all the records the fixture lists, so a new record put in that list is covered without a
// change here. An enumeration counts as empty when it holds its first item.
TEST(ExciseRecordLayoutTest, EveryNewRecordStartsEmptyWithTheFirstItemOfItsEnumerations) {
    for (const CRuntimeClass* cls : excisetest::AllRecords()) {
        const auto record = CreateRecord(cls);
        for (const auto& column : record->GetColumns())
            EXPECT_TRUE(column.obj->IsEmpty()) << record->GetTableName() << "." << column.name;
    }
    // IsEmpty does not tell which enumeration a column belongs to, so three are checked by their
    // full value: the enumeration's number and item 0.
    EXPECT_EQ(TRavvedimenti().Rectification.GetValue(), DataEnum::MakeValue(7005, 0));
    EXPECT_EQ(TRegistri().FiscalPosition.GetValue(), DataEnum::MakeValue(7017, 0));
    EXPECT_EQ(TCustSuppAccise().CustSuppType.GetValue(), DataEnum::MakeValue(49, 0));
}

// Stores a head with a time in each of its dates, then looks at it twice: as raw text in the table
// and through the reader. Validation and update keep their time; the invoice and shipping dates
// must lose theirs.
TEST_F(ExciseRecordsTest, AnEADHeadKeepsItsTimesOfDayAndItsPlainDatesAtMidnight) {
    TDAAElettronico head;
    head.DocId = 7;
    head.ARC = "26ITXXX0001";
    // The arguments run day, month, year, hour, minute, second: this is 5 March 2026, 14:22:07.
    head.DataOraConvalidaDAA = DataDate(5, 3, 2026, 14, 22, 7);
    head.DataOraAggiornamento = DataDate(6, 3, 2026, 9, 0, 59);
    // The 18:30 is given on purpose: the column holds a plain date, so the row must show midnight.
    head.DataFattura = DataDate(4, 3, 2026, 18, 30, 0);
    head.DataSpedizione = DataDate(5, 3, 2026, 10, 0, 0);
    // A time of day is kept as seconds since midnight: 28800 + 1800 + 15 = 30615, the number
    // expected in the table and again after reading.
    head.OraSpedizione = 8 * 3600 + 30 * 60 + 15;
    InsertRecord(head);

    // Plain SQL is used here so that a conversion wrong in both directions, on writing and on
    // reading, cannot cancel itself out.
    const auto stored = db().Query(
        "SELECT DataOraConvalidaDAA, DataOraAggiornamento, DataFattura, DataSpedizione, "
        "OraSpedizione FROM DAA_Testa WHERE DocId = 7");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(std::get<std::string>(stored[0][0]), "2026-03-05 14:22:07");
    EXPECT_EQ(std::get<std::string>(stored[0][1]), "2026-03-06 09:00:59");
    EXPECT_EQ(std::get<std::string>(stored[0][2]), "2026-03-04 00:00:00");
    EXPECT_EQ(std::get<std::string>(stored[0][3]), "2026-03-05 00:00:00");
    EXPECT_EQ(std::get<long long>(stored[0][4]), 30615);

    TRDAAElettronico reader;
    ASSERT_EQ(reader.FindRecord(DataStr("26ITXXX0001")), TableReader::FOUND);
    const TDAAElettronico& read = *reader.GetRecord();
    EXPECT_EQ(read.DataOraConvalidaDAA.FormatData(), "05/03/2026 14:22:07");
    EXPECT_EQ(read.DataOraAggiornamento.FormatData(), "06/03/2026 09:00:59");
    // A plain date is formatted without a time, unlike the two columns above.
    EXPECT_EQ(read.DataFattura.FormatData(), "04/03/2026");
    EXPECT_EQ(read.OraSpedizione.FormatData(), "08:30:15");
    EXPECT_EQ(static_cast<std::int32_t>(read.OraSpedizione), 30615);
}

// Sets the local description of a body line and the stored description of a certificate. The first
// must survive a copy in memory and vanish after a trip through the table; the second, though its
// column has the same name, must be stored.
TEST_F(ExciseRecordsTest, LocalDescriptionsTravelWithTheRowButAreNeverStored) {
    TDAADettaglio line;
    line.DocId = 1;
    line.Progressivo = 1;
    line.CPA = "B000";
    line.l_Descrizione = "Birra";
    line.Quantita = 120.5;
    line.UsoContrassegno = true;
    TDAACertificati certificate;
    certificate.DocId = 1;
    certificate.Progressivo = 1;
    certificate.Descrizione = "Certificato di origine";

    // A copy holds every column, the local one included.
    TDAADettaglio copied(line);
    // Built empty and then assigned, so that the assignment operator is tested apart from the copy
    // constructor.
    TDAADettaglio assigned;
    assigned = line;
    for (const TDAADettaglio* copy : {&copied, &assigned}) {
        EXPECT_TRUE(copy->IsEqual(line));
        EXPECT_EQ(copy->l_Descrizione.GetString(), "Birra");
        EXPECT_DOUBLE_EQ(copy->Quantita.GetValue(), 120.5);
    }

    InsertRecord(line);
    InsertRecord(certificate);
    // A fresh record, so that its description can only be filled by the query. The table object is
    // bound to it and Query loads the first row into it.
    TDAADettaglio read;
    SqlTable table(&read);
    table.Open();
    table.SelectAll();
    table.Query();
    // Stops here if no row came back, since the checks that follow would then be looking at an
    // untouched record.
    ASSERT_FALSE(table.IsEOF());
    EXPECT_EQ(read.CPA.GetString(), "B000");
    EXPECT_TRUE(read.UsoContrassegno);
    // "Birra" was set on the line before the insert, so an empty value here shows that it was left
    // out of the row.
    EXPECT_TRUE(read.l_Descrizione.IsEmpty());
    EXPECT_EQ(Texts("SELECT Descrizione FROM DAA_Certificati"),
              std::vector<std::string>{"Certificato di origine"});
}

// The capitals come from the column, not from the caller. Of these fields DischargeDoc and
// DischargeReason are free text, so "Das" and "vendita" stay as typed while "dv" becomes "DV".
TEST_F(ExciseRecordsTest, CodesAreStoredInCapitalsAndOtherTextsAsTyped) {
    TCausaliAccise reason;
    reason.Reason = "car01";
    reason.RegisterType = "dep";
    reason.VerbalDoc = "dv";
    reason.DischargeDoc = "Das";
    reason.DischargeReason = "vendita";
    InsertRecord(reason);
    // Read with plain SQL to see the stored text itself, not what a record would make of it on
    // loading.
    const auto row = db().Query(
        "SELECT Reason, RegisterType, VerbalDoc, DischargeDoc, DischargeReason "
        "FROM QV_InlandDutyReason");
    ASSERT_EQ(row.size(), 1u);
    const std::vector<DbValue> expected = {std::string("CAR01"), std::string("DEP"),
                                           std::string("DV"), std::string("Das"),
                                           std::string("vendita")};
    // The whole row is compared at once, so the expected values must follow the order of the
    // SELECT list.
    EXPECT_EQ(row[0], expected);
}

}  // namespace
