// The IE801 import, driven from the e-AD's toolbar with the file dialog answered.
#include <map>

#include "EadFixture.h"
#include "Ie801Messages.h"

namespace eadtest {

// One expected cell, its value given as text. Some values are derived: the dispatch time 08:30:00
// is stored as 30600 seconds, which is 8 x 3600 + 30 x 60, and the journey time H12 is kept whole
// and also split into H and 12. A date without a time gets 00:00:00. For a table with several rows
// the value is the first row's, as with package BO.
struct ColumnValue {
    const char* table;
    const char* column;
    const char* value;
};

// Every column the import fills, from the message of Ie801Messages.h (destination type "6").
const ColumnValue kImported[] = {
    {"DAA_Testa", "DocId", "1"},
    {"DAA_Testa", "NomeFile", "UA011213.C01"},
    {"DAA_Testa", "ARC", kArc},
    {"DAA_Testa", "DataOraConvalidaDAA", "2026-12-10 09:15:00"},
    {"DAA_Testa", "NrRiferimentoLocale", "LRN-9"},
    {"DAA_Testa", "NrFattura", "F-77"},
    {"DAA_Testa", "DataFattura", "2026-12-09 00:00:00"},
    {"DAA_Testa", "TipoSpeditore", "1"},
    {"DAA_Testa", "DataSpedizione", "2026-12-10 00:00:00"},
    {"DAA_Testa", "OraSpedizione", "30600"},
    {"DAA_Testa", "NumeroProgressivo", "1"},
    {"DAA_Testa", "DataOraAggiornamento", "2026-12-11 10:00:00"},
    {"DAA_Testa", "TipoDestinazione", "6"},
    {"DAA_Testa", "DurataTrasporto", "H12"},
    {"DAA_Testa", "TipoDurata", "H"},
    {"DAA_Testa", "Durata", "12"},
    {"DAA_Testa", "ResponsabileTrasporto", "1"},
    {"DAA_Testa", "AutoritaCompetente", ""},
    {"DAA_Spedizione", "LinguaSpeditore", "de"},
    {"DAA_Spedizione", "CodiceAccisa", "DE00CONSIGNOR"},
    {"DAA_Spedizione", "DenominazioneSpeditore", "Brauerei Huber"},
    {"DAA_Spedizione", "IndirizzoSpeditore", "Hauptstrasse"},
    {"DAA_Spedizione", "NrCivicoSpeditore", "5"},
    {"DAA_Spedizione", "CodicePostaleSpeditore", "80331"},
    {"DAA_Spedizione", "CittaSpeditore", "Muenchen"},
    {"DAA_Spedizione", "LinguaSpedizione", "de"},
    {"DAA_Spedizione", "IdentificativoSpedizione", "DE00WAREHOUSE"},
    {"DAA_Spedizione", "DenominazioneSpedizione", "Lager Huber"},
    {"DAA_Spedizione", "IndirizzoSpedizione", "Brauweg"},
    {"DAA_Spedizione", "NrCivicoSpedizione", "9"},
    {"DAA_Spedizione", "CodicePostaleSpedizione", "85354"},
    {"DAA_Spedizione", "CittaSpedizione", "Freising"},
    {"DAA_Spedizione", "UfficioSpedizione", "DE001234"},
    {"DAA_Destinazione", "LinguaDestinatario", "it"},
    {"DAA_Destinazione", "IdentificativoDestinatario", kCompanyVat},
    {"DAA_Destinazione", "DenominazioneDestinatario", "Birreria Rossi"},
    {"DAA_Destinazione", "IndirizzoDestinatario", "Via Roma"},
    {"DAA_Destinazione", "NrCivicoDestinatario", "1"},
    {"DAA_Destinazione", "CodicePostaleDestinatario", "20100"},
    {"DAA_Destinazione", "CittaDestinatario", "Milano"},
    {"DAA_Destinazione", "StatoMembro", "IT"},
    {"DAA_Destinazione", "NrCertificatoEsenzione", "EX-1"},
    {"DAA_Destinazione", "LinguaDestinazione", "it"},
    {"DAA_Destinazione", "IdentificativoDestinazione", "IT00DELIV"},
    {"DAA_Destinazione", "DenominazioneDestinazione", "Magazzino Po"},
    {"DAA_Destinazione", "IndirizzoDestinazione", "Via Po"},
    {"DAA_Destinazione", "NrCivicoDestinazione", "7"},
    {"DAA_Destinazione", "CodicePostaleDestinazione", "10100"},
    {"DAA_Destinazione", "CittaDestinazione", "Torino"},
    {"DAA_Destinazione", "UfficioDestinazione", kOfficeCode},
    {"DAA_Garanzie", "CodiceTipoGaranti", "12"},
    {"DAA_Garanzie", "LinguaGarante1", "it"},
    {"DAA_Garanzie", "CodiceAccisaGarante1", "G1EX"},
    {"DAA_Garanzie", "PartitaIvaGarante1", "G1VAT"},
    {"DAA_Garanzie", "DenominazioneGarante1", "Garante Uno"},
    {"DAA_Garanzie", "IndirizzoGarante1", "Via Uno"},
    {"DAA_Garanzie", "NrCivicoGarante1", "11"},
    {"DAA_Garanzie", "CodicePostaleGarante1", "00100"},
    {"DAA_Garanzie", "CittaGarante1", "Roma"},
    {"DAA_Garanzie", "LinguaGarante2", "fr"},
    {"DAA_Garanzie", "CodiceAccisaGarante2", "G2EX"},
    {"DAA_Garanzie", "PartitaIvaGarante2", "G2VAT"},
    {"DAA_Garanzie", "DenominazioneGarante2", "Garant Deux"},
    {"DAA_Garanzie", "IndirizzoGarante2", "Rue Deux"},
    {"DAA_Garanzie", "NrCivicoGarante2", "22"},
    {"DAA_Garanzie", "CodicePostaleGarante2", "69000"},
    {"DAA_Garanzie", "CittaGarante2", "Lyon"},
    {"DAA_Trasporto", "ModoTrasporto", "3"},
    {"DAA_Trasporto", "LinguaAzienda", "it"},
    {"DAA_Trasporto", "PartitaIvaAzienda", "IT111"},
    {"DAA_Trasporto", "DenominazioneAzienda", "Trasporti Srl"},
    {"DAA_Trasporto", "IndirizzoAzienda", "Via Tir"},
    {"DAA_Trasporto", "NrCivicoAzienda", "2"},
    {"DAA_Trasporto", "CodicePostaleAzienda", "37100"},
    {"DAA_Trasporto", "CittaAzienda", "Verona"},
    {"DAA_Trasporto", "LinguaTrasportatore", "en"},
    {"DAA_Trasporto", "PartitaIvaTrasportatore", "DE222"},
    {"DAA_Trasporto", "DenominazioneTrasportatore", "Carrier GmbH"},
    {"DAA_Trasporto", "IndirizzoTrasportatore", "Ring"},
    {"DAA_Trasporto", "NrCivicoTrasportatore", "3"},
    {"DAA_Trasporto", "CodicePostaleTrasportatore", "80000"},
    {"DAA_Trasporto", "CittaTrasportatore", "Augsburg"},
    {"DAA_TrasportoDettaglio", "Progressivo", "1"},
    {"DAA_TrasportoDettaglio", "UnitaTrasporto", "1"},
    {"DAA_TrasportoDettaglio", "IdTrasporto", "MI123AB"},
    {"DAA_TrasportoDettaglio", "IdSigilli", "SEAL9"},
    {"DAA_TrasportoDettaglio", "InfoSigilli", "integro"},
    {"DAA_TrasportoDettaglio", "LinguaSigilli", "it"},
    {"DAA_TrasportoDettaglio", "InfoAggiuntive", "note"},
    {"DAA_TrasportoDettaglio", "LinguaInfoAggiuntive", "en"},
    {"DAA_Dettaglio", "Progressivo", "1"},
    {"DAA_Dettaglio", "CPA", "B000"},
    {"DAA_Dettaglio", "CodiceNC", "22030001"},
    {"DAA_Dettaglio", "Quantita", "1234.5"},
    {"DAA_Dettaglio", "PesoLordo", "1500"},
    {"DAA_Dettaglio", "PesoNetto", "1300"},
    {"DAA_Dettaglio", "GradoAlcolico", "5.2"},
    {"DAA_Dettaglio", "GradoPlato", "12.1"},
    {"DAA_Dettaglio", "Densita", "1.01"},
    {"DAA_Dettaglio", "Contrassegno", "FM-1"},
    {"DAA_Dettaglio", "LinguaContrassegno", "it"},
    {"DAA_Dettaglio", "UsoContrassegno", "1"},
    {"DAA_Dettaglio", "DenominazioneOrigine", "Bayern"},
    {"DAA_Dettaglio", "LinguaDenominazione", "de"},
    {"DAA_Dettaglio", "DimensioniProduttore", "100"},
    {"DAA_Dettaglio", "DescrizioneCommerciale", "Bier hell"},
    {"DAA_Dettaglio", "LinguaCommerciale", "de"},
    {"DAA_Dettaglio", "MarchioProdotti", "Helles"},
    {"DAA_Dettaglio", "LinguaMarchio", "de"},
    {"DAA_Imballaggi", "RifDettaglio", "1"},
    {"DAA_Imballaggi", "TipoImballaggio", "BO"},
    {"DAA_Imballaggi", "NrImballaggi", "10"},
    {"DAA_Imballaggi", "IdCommercialeSigilli", "S1"},
    {"DAA_Imballaggi", "InfoSigilli", "sigillo"},
    {"DAA_Imballaggi", "LinguaInfoSigilli", "it"},
    {"DAA_DAUImportazione", "NrDAU", "SAD1"},
    {"DAA_Certificati", "Descrizione", "Certificate A"},
    {"DAA_Certificati", "LinguaDescrizione", "en"},
    {"DAA_Certificati", "Riferimento", "REF-1"},
    {"DAA_Certificati", "LinguaRiferimento", "it"},
};

// Each import runs in a window of its own that is closed afterwards, and the tests then judge the
// result from the database. They can therefore import several times in a row, as long as the ARC
// is not stored already.
class ImportTest : public EadFixture {
protected:
    // Imports the message through the window; true when the e-AD was saved.
    bool ImportMessage(const std::string& text, const std::string& expectedBox = "") {
        // The message is always written under the same file name, so a later call replaces the
        // earlier text. A box that was expected and did not appear is reported here, which is why
        // callers that expect a refusal pass its text.
        exciseforms::DDAAElettronico* document = Open();
        if (!document) return false;
        MessageBoxScript script;
        Import(document, Write("message.xml", text), script, expectedBox);
        EXPECT_TRUE(script.GetUnused().empty()) << "expected: " << expectedBox;
        // This is read before the windows are closed, because the document pointer must not be
        // used afterwards. Both conditions are needed: the form is back in BROWSE and has a record
        // to show.
        const bool saved = document->GetFormMode() == CUiDocument::BROWSE && document->HasRecord();
        AfxGetTbCmdManager()->CloseAllDocuments();
        return saved;
    }
    // The number of rows in each table of the e-AD, taken as one value, so that a test can compare
    // the state before and after a refusal in a single check.
    std::map<std::string, long long> Counts() {
        std::map<std::string, long long> counts;
        for (const std::string& table : DaaTables()) counts[table] = Count(table);
        return counts;
    }
};

TEST_F(ImportTest, FillsEveryColumnOfTheMessageUnderAnyPrefixOrTheDefaultNamespace) {
    // The prefix of the template, a different one, and none at all. The same columns are expected
    // from the three, so the import has to go by namespace and local name.
    const MessageForm forms[] = {{}, {.prefix = "emcs"}, {.prefix = ""}};
    for (const MessageForm& form : forms) {
        SCOPED_TRACE("prefix \"" + form.prefix + "\"");
        // The three messages carry the same ARC, and one that is stored already would be refused.
        // DocId is expected to be 1 in each round as well, so numbering has to begin again once
        // the tables are empty.
        for (const std::string& table : DaaTables()) Rows("DELETE FROM " + table);
        // Without a saved e-AD each column check would fail in turn, so the test stops here.
        ASSERT_TRUE(ImportMessage(Ie801(form)));
        for (const ColumnValue& c : kImported)
            EXPECT_EQ(Value(c.table, c.column), c.value) << c.table << "." << c.column;
        // Every row carries the head's number; the grids number their rows.
        const std::string docId = Value("DAA_Testa", "DocId");
        // The condition is appended to the table's name and looks for rows of another e-AD. A
        // table without rows passes, as the ones listed further down must.
        for (const std::string& table : DaaTables())
            EXPECT_EQ(Count(table + " WHERE DocId <> " + docId), 0) << table;
        EXPECT_EQ(Count("DAA_DAUImportazione"), 2);
        // The third argument picks the row: the second import document has to be the second row.
        EXPECT_EQ(Value("DAA_DAUImportazione", "NrDAU", "Progressivo = 2"), "SAD2");
        // Nothing of the receipt, the wine data or the reasons comes from the message.
        for (const char* table :
             {"DAA_NotaRicevimento", "DAA_Vino", "DAA_Trattamenti", "DAA_MotiviInsoddisfazione"})
            EXPECT_EQ(Count(table), 0) << table;
    }
}

// The second body line has the reference 3 in the message. A line numbered by its position would
// be stored as 2 and fail here.
TEST_F(ImportTest, BodyLinesKeepTheMessagesReferencesAndTheirPackagesPointAtThem) {
    ASSERT_TRUE(ImportMessage(Ie801()));
    const auto lines = Rows("SELECT Progressivo, Quantita FROM DAA_Dettaglio ORDER BY Progressivo");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Text(lines[1][0]), "3");
    const auto packages = Rows(
        "SELECT Progressivo, RifDettaglio, TipoImballaggio FROM DAA_Imballaggi "
        "ORDER BY Progressivo");
    // The count is asserted because the loop below indexes three rows.
    ASSERT_EQ(packages.size(), 3u);
    const char* expected[][3] = {{"1", "1", "BO"}, {"2", "1", "CA"}, {"3", "3", "KG"}};
    for (size_t i = 0; i < 3; ++i)
        for (size_t c = 0; c < 3; ++c) EXPECT_EQ(Text(packages[i][c]), expected[i][c]);
}

TEST_F(ImportTest, TheDestinationTypeDecidesConsigneeDeliveryPlaceAndOffice) {
    // The message names IT00CONS and IT00DELIV for each type; what changes is whether they are
    // kept. Type 6 puts the company's VAT number in place of the consignee, type 1 the duty
    // repository in both places, type 2 in the consignee's alone. Types 5 and 8 keep both, and
    // type 8 takes its office from the dispatch import office of the message, IT000100.
    struct Case {
        const char* type;
        const char* consignee;
        const char* deliveryPlace;
        const char* office;
    } cases[] = {
        {"6", kCompanyVat, "IT00DELIV", kOfficeCode},
        {"1", kDutyRepository, kDutyRepository, kOfficeCode},
        {"2", kDutyRepository, "IT00DELIV", kOfficeCode},
        {"8", "IT00CONS", "IT00DELIV", "IT000100"},
        {"5", "IT00CONS", "IT00DELIV", kOfficeCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("type ") + c.type);
        // The tables are emptied because the cases share one ARC, and a second import of it would
        // be refused.
        for (const std::string& table : DaaTables()) Rows("DELETE FROM " + table);
        ASSERT_TRUE(ImportMessage(Ie801({.destinationType = c.type})));
        EXPECT_EQ(Value("DAA_Destinazione", "IdentificativoDestinatario"), c.consignee);
        EXPECT_EQ(Value("DAA_Destinazione", "IdentificativoDestinazione"), c.deliveryPlace);
        EXPECT_EQ(Value("DAA_Destinazione", "UfficioDestinazione"), c.office);
    }
}

TEST_F(ImportTest, AnArcThatIsEmptyMissingOrStoredAlreadyRefusesTheMessage) {
    // This import is what makes the ARC of the last case a stored one.
    ASSERT_TRUE(ImportMessage(Ie801()));
    // The counts include the rows of that first e-AD, so a refused message must neither add rows
    // nor remove any.
    const auto before = Counts();
    struct Case {
        const char* what;
        // The element put into the message: one that holds a single blank, which counts as empty,
        // none at all, and the complete one with the same ARC again. The first two lead to the
        // same message.
        std::string arcElement;
        const char* message;
    } cases[] = {
        {"empty", "<ie:AdministrativeReferenceCode> </ie:AdministrativeReferenceCode>",
         "DAA elettronico privo di ARC (verificare la correttezza)"},
        {"missing", "", "DAA elettronico privo di ARC (verificare la correttezza)"},
        {"stored",
         std::string("<ie:AdministrativeReferenceCode>") + kArc +
             "</ie:AdministrativeReferenceCode>",
         "DAA elettronico già inserito in anagrafica."},
    };
    // The tables are not emptied between these cases, since the last one depends on the row stored
    // at the start.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(ImportMessage(Ie801({.arcElement = c.arcElement}), c.message));
        EXPECT_EQ(Counts(), before);
    }
}

// Both body lines get the reference 1, which becomes the key Progressivo under the same DocId, so
// the second line collides with the first.
TEST_F(ImportTest, AMessageRepeatingABodyReferenceIsRefusedByTheDuplicateKey) {
    EXPECT_FALSE(ImportMessage(Ie801({.secondBodyReference = "1"}),
                               "Chiave duplicata nel record DAA_Dettaglio"));
    // The head must be gone too, not just the body lines: a save that fails at one table leaves
    // nothing in the others.
    for (const std::string& table : DaaTables()) EXPECT_EQ(Count(table), 0) << table;
}

TEST_F(ImportTest, BadFilesAreRefusedWithTheirReasonAndStoreNothing) {
    // The padding alone is 10 x 1024 x 1024 = 10485760 characters, exactly the number named in the
    // refusal, and the rest of the message takes the file above it. The padding is a complete
    // element, so the text stays well-formed and the size is the reason left to refuse it.
    std::string big = Ie801();
    big.insert(big.find("<ie:Body>"),
               "<ie:Padding>" + std::string(10 * 1024 * 1024, 'x') + "</ie:Padding>");
    // The file really exists, so a failure to find it cannot be mistaken for the refusal of the
    // declaration. Its path goes into the entity below.
    const std::string secret = Write("secret.txt", "TOP-SECRET");
    // The reason is a part of the text to find in the box; it has to tell one cause from another,
    // since the opening of the message is the same in each case.
    struct Case {
        const char* what;
        std::string text;  // none: the file is not written
        const char* reason;
    } cases[] = {
        {"malformed", Ie801().substr(0, 400), "message.xml: line"},
        {"a document type", "<!DOCTYPE ie:IE801>\n" + Ie801().substr(Ie801().find("<ie:IE801")),
         "document type declarations are not accepted"},
        // The declaration that holds the entity is refused before the entity is read.
        {"an external entity",
         "<!DOCTYPE r [<!ENTITY x SYSTEM \"file://" + secret + "\">]><r>&x;</r>",
         "document type declarations are not accepted"},
        {"an entity reference", "<r>&x;</r>", "line 1"},
        // The message's elements in a namespace other than its root's.
        {"another namespace",
         ReplaceAll(ReplaceAll(Ie801(), "<ie:IE801 xmlns:ie=",
                               "<other:IE801 xmlns:other=\"urn:other\" xmlns:ie="),
                    "</ie:IE801>", "</other:IE801>"),
         "the root element is not an IE801 message in the namespace of one (IE801, urn:other)"},
        // A root of the message's name in a namespace of it, whatever its phase or version,
        // holding none of its elements there.
        {"no element of the message",
         "<ie:IE801 xmlns:ie=\"urn:publicid:-:EC:DGTAXUD:EMCS:PHASE4:IE801:V4.00\"><x:Ead "
         "xmlns:x=\"urn:other\"/></ie:IE801>",
         "no element of an IE801 message in the namespace of its root element"},
        {"above 10 MiB", big, "larger than 10485760 bytes"},
        {"missing", "", "the file does not exist"},
    };
    // The steps are written out here instead of calling ImportMessage, because the box's text and
    // the form's mode have to be read before the window closes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exciseforms::DDAAElettronico* document = Open();
        ASSERT_NE(document, nullptr);
        const std::string path = (folder / "message.xml").string();
        // The file of the previous case is removed first, or the case of the missing file would
        // find it. Removing one that is not there is no error.
        std::filesystem::remove(path);
        if (!c.text.empty()) Write("message.xml", c.text);
        MessageBoxScript script;
        Import(document, path, script, "Impossibile importare il file " + path);
        // The size is asserted before the second entry is read. That is the entry in which the
        // reason is looked for.
        ASSERT_EQ(script.GetShown().size(), 2u);
        EXPECT_NE(script.GetShown()[1].find(c.reason), std::string::npos) << script.GetShown()[1];
        EXPECT_TRUE(script.GetUnused().empty());
        // The form is still in NEW after a refusal, where a saved import would have left it in
        // BROWSE.
        EXPECT_EQ(document->GetFormMode(), CUiDocument::NEW);
        AfxGetTbCmdManager()->CloseAllDocuments();
        // Checked after each case and not just at the end, so that a row left behind is reported
        // under the case that caused it.
        for (const std::string& table : DaaTables()) EXPECT_EQ(Count(table), 0) << table;
    }
    // Compares the caption constant with its exact text, apart from the cases above.
    EXPECT_EQ(std::string(kDialogCaption), "Caricamento file DAA Elettronico (IE801)");
}

}  // namespace eadtest
