/*
 * Binds the records of a received e-AD to their tables and finds the head record by its ARC. Each
 * constructor binds the columns and then calls Init if asked; the head also sets its formats
 * first. DocId takes the first position in every record, which ties the rows of the other tables
 * to their head. Three line records also bind l_Descrizione, which has no column, within the same
 * running count of positions. TRDAAElettronico stores the wanted code before it starts the base
 * class search, because its query hooks read the code from that member.
 */
#include "qvteleaccise/dbl/TDAAElettronico.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace excisetables {

namespace {

// The description of a line's code, which the e-AD document looks up in its code list: shown
// with the line, never read from or written to the table.
void BindLocalDescrizione(SqlRecord& record, int index, DataObj& description, const char* method) {
    // The parameter is a plain DataObj, so the compiler would accept a number or a date here. The
    // check demands a string member, and each caller passes its own method name to go with the
    // assertion.
    TB_ASSERT(description.GetDataType() == DataType::String, method);
    // The caller hands over its running index, so the local member uses up a position just as a
    // real column does.
    record.BindLocalDataObj(index, "Descrizione", description, 256, true);
}

}  // namespace

// Run-time creation needs a constructor that can be called without arguments. The default init =
// true provides it, so a record made through its run-time class also goes through Init.
IMPLEMENT_DYNCREATE(TDAAElettronico, SqlRecord)

TDAAElettronico::TDAAElettronico(bool init) : SqlRecord(GetStaticName()) {
    // These two members carry a time as well as a date. DataFattura and DataSpedizione get no such
    // call and stay as DataDate makes them.
    DataOraConvalidaDAA.SetFullDate();
    DataOraAggiornamento.SetFullDate();
    // OraSpedizione is a DataLng, so without this call it would be an ordinary whole number. The
    // day it belongs to is kept apart, in DataSpedizione.
    OraSpedizione.SetAsTimeOfDay();
    // A virtual call made in a constructor runs this class's own BindRecord, even while a derived
    // record is being built. A subclass that adds columns must therefore bind them from its own
    // constructor.
    BindRecord();
    // With false the record is bound, but its members stay as their own constructors and the
    // format calls left them.
    if (init) Init();
}

void TDAAElettronico::BindRecord() {
    // The first position comes from the base class, so don't replace it with a literal. The
    // increments must follow one another without a gap or a repeat.
    int i = GetBindPosition();
    BindDataObj(i++, "DocId", DocId);
    BindDataObj(i++, "LastSubId", LastSubId);
    BindDataObj(i++, "NomeFile", NomeFile);
    BindDataObj(i++, "ARC", ARC);
    BindDataObj(i++, "NrDraftDAA", NrDraftDAA);
    BindDataObj(i++, "TipoDestinazione", TipoDestinazione);
    BindDataObj(i++, "DurataTrasporto", DurataTrasporto);
    BindDataObj(i++, "TipoDurata", TipoDurata);
    BindDataObj(i++, "Durata", Durata);
    BindDataObj(i++, "ResponsabileTrasporto", ResponsabileTrasporto);
    BindDataObj(i++, "DataOraConvalidaDAA", DataOraConvalidaDAA);
    BindDataObj(i++, "NumeroProgressivo", NumeroProgressivo);
    BindDataObj(i++, "DataOraAggiornamento", DataOraAggiornamento);
    BindDataObj(i++, "FlagDifferita", FlagDifferita);
    BindDataObj(i++, "NrRiferimentoLocale", NrRiferimentoLocale);
    BindDataObj(i++, "NrFattura", NrFattura);
    BindDataObj(i++, "DataFattura", DataFattura);
    BindDataObj(i++, "TipoSpeditore", TipoSpeditore);
    BindDataObj(i++, "DataSpedizione", DataSpedizione);
    BindDataObj(i++, "OraSpedizione", OraSpedizione);
    BindDataObj(i++, "AutoritaCompetente", AutoritaCompetente);
    // i is now one past the last position used: after the twenty-one binds above, a start of s
    // gives s + 21.
    EndBindData(i);
}

std::string TDAAElettronico::NumeroProgressivoScritto() const {
    // Only the returned text gets the default; the member itself stays empty. A stored number
    // comes back as it is, so "3" gives "3" and is not padded to "03".
    return NumeroProgressivo.IsEmpty() ? std::string("01") : NumeroProgressivo.GetString();
}

IMPLEMENT_DYNCREATE(TDAUImportazione, SqlRecord)

TDAUImportazione::TDAUImportazione(bool init) : SqlRecord(GetStaticName()) {
    BindRecord();
    if (init) Init();
}

void TDAUImportazione::BindRecord() {
    // If the start is 0, DocId gets 0, Progressivo 1 and NrDAU 2, and EndBindData receives 3. A
    // new column needs its own i++ so that this final value still counts it.
    int i = GetBindPosition();
    BindDataObj(i++, "DocId", DocId);
    BindDataObj(i++, "Progressivo", Progressivo);
    BindDataObj(i++, "NrDAU", NrDAU);
    EndBindData(i);
}

IMPLEMENT_DYNCREATE(TDAASpedizione, SqlRecord)

TDAASpedizione::TDAASpedizione(bool init) : SqlRecord(GetStaticName()) {
    BindRecord();
    if (init) Init();
}

// Holds two parallel address blocks, told apart only by the endings Speditore and Spedizione. All
// members but DocId are DataStr, so a column name paired with the wrong member would still compile
// and would put one address into the other's columns.
void TDAASpedizione::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "DocId", DocId);
    BindDataObj(i++, "CodiceAccisa", CodiceAccisa);
    BindDataObj(i++, "DenominazioneSpeditore", DenominazioneSpeditore);
    BindDataObj(i++, "IndirizzoSpeditore", IndirizzoSpeditore);
    BindDataObj(i++, "NrCivicoSpeditore", NrCivicoSpeditore);
    BindDataObj(i++, "CodicePostaleSpeditore", CodicePostaleSpeditore);
    BindDataObj(i++, "CittaSpeditore", CittaSpeditore);
    BindDataObj(i++, "LinguaSpeditore", LinguaSpeditore);
    BindDataObj(i++, "IdentificativoSpedizione", IdentificativoSpedizione);
    BindDataObj(i++, "DenominazioneSpedizione", DenominazioneSpedizione);
    BindDataObj(i++, "IndirizzoSpedizione", IndirizzoSpedizione);
    BindDataObj(i++, "NrCivicoSpedizione", NrCivicoSpedizione);
    BindDataObj(i++, "CodicePostaleSpedizione", CodicePostaleSpedizione);
    BindDataObj(i++, "CittaSpedizione", CittaSpedizione);
    BindDataObj(i++, "LinguaSpedizione", LinguaSpedizione);
    BindDataObj(i++, "UfficioSpedizione", UfficioSpedizione);
    EndBindData(i);
}

IMPLEMENT_DYNCREATE(TDAADestinazione, SqlRecord)

TDAADestinazione::TDAADestinazione(bool init) : SqlRecord(GetStaticName()) {
    BindRecord();
    if (init) Init();
}

// The endings Destinatario and Destinazione are easy to mix up, and the compiler can't tell the
// string members apart. StatoMembro and NrCertificatoEsenzione stand between the two address
// blocks and occur once for the row.
void TDAADestinazione::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "DocId", DocId);
    BindDataObj(i++, "IdentificativoDestinatario", IdentificativoDestinatario);
    BindDataObj(i++, "DenominazioneDestinatario", DenominazioneDestinatario);
    BindDataObj(i++, "IndirizzoDestinatario", IndirizzoDestinatario);
    BindDataObj(i++, "NrCivicoDestinatario", NrCivicoDestinatario);
    BindDataObj(i++, "CodicePostaleDestinatario", CodicePostaleDestinatario);
    BindDataObj(i++, "CittaDestinatario", CittaDestinatario);
    BindDataObj(i++, "LinguaDestinatario", LinguaDestinatario);
    BindDataObj(i++, "StatoMembro", StatoMembro);
    BindDataObj(i++, "NrCertificatoEsenzione", NrCertificatoEsenzione);
    BindDataObj(i++, "IdentificativoDestinazione", IdentificativoDestinazione);
    BindDataObj(i++, "DenominazioneDestinazione", DenominazioneDestinazione);
    BindDataObj(i++, "IndirizzoDestinazione", IndirizzoDestinazione);
    BindDataObj(i++, "NrCivicoDestinazione", NrCivicoDestinazione);
    BindDataObj(i++, "CodicePostaleDestinazione", CodicePostaleDestinazione);
    BindDataObj(i++, "CittaDestinazione", CittaDestinazione);
    BindDataObj(i++, "LinguaDestinazione", LinguaDestinazione);
    BindDataObj(i++, "UfficioDestinazione", UfficioDestinazione);
    EndBindData(i);
}

IMPLEMENT_DYNCREATE(TDAAGaranzie, SqlRecord)

TDAAGaranzie::TDAAGaranzie(bool init) : SqlRecord(GetStaticName()) {
    BindRecord();
    if (init) Init();
}

// The guarantors are not rows but two fixed sets of eight columns, with the suffixes 1 and 2. A
// third guarantor would need eight more members and eight more binds, while CodiceTipoGaranti is
// held once for both.
void TDAAGaranzie::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "DocId", DocId);
    BindDataObj(i++, "CodiceTipoGaranti", CodiceTipoGaranti);
    BindDataObj(i++, "CodiceAccisaGarante1", CodiceAccisaGarante1);
    BindDataObj(i++, "PartitaIvaGarante1", PartitaIvaGarante1);
    BindDataObj(i++, "DenominazioneGarante1", DenominazioneGarante1);
    BindDataObj(i++, "IndirizzoGarante1", IndirizzoGarante1);
    BindDataObj(i++, "NrCivicoGarante1", NrCivicoGarante1);
    BindDataObj(i++, "CodicePostaleGarante1", CodicePostaleGarante1);
    BindDataObj(i++, "CittaGarante1", CittaGarante1);
    BindDataObj(i++, "LinguaGarante1", LinguaGarante1);
    BindDataObj(i++, "CodiceAccisaGarante2", CodiceAccisaGarante2);
    BindDataObj(i++, "PartitaIvaGarante2", PartitaIvaGarante2);
    BindDataObj(i++, "DenominazioneGarante2", DenominazioneGarante2);
    BindDataObj(i++, "IndirizzoGarante2", IndirizzoGarante2);
    BindDataObj(i++, "NrCivicoGarante2", NrCivicoGarante2);
    BindDataObj(i++, "CodicePostaleGarante2", CodicePostaleGarante2);
    BindDataObj(i++, "CittaGarante2", CittaGarante2);
    BindDataObj(i++, "LinguaGarante2", LinguaGarante2);
    EndBindData(i);
}

IMPLEMENT_DYNCREATE(TDAATrasporto, SqlRecord)

TDAATrasporto::TDAATrasporto(bool init) : SqlRecord(GetStaticName()) {
    BindRecord();
    if (init) Init();
}

// The Azienda and Trasportatore blocks repeat the same seven details, so a change to one usually
// concerns the other. The single transport units are not here but in TDAATrasportoDettaglio.
void TDAATrasporto::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "DocId", DocId);
    BindDataObj(i++, "ModoTrasporto", ModoTrasporto);
    BindDataObj(i++, "PartitaIvaAzienda", PartitaIvaAzienda);
    BindDataObj(i++, "DenominazioneAzienda", DenominazioneAzienda);
    BindDataObj(i++, "IndirizzoAzienda", IndirizzoAzienda);
    BindDataObj(i++, "NrCivicoAzienda", NrCivicoAzienda);
    BindDataObj(i++, "CodicePostaleAzienda", CodicePostaleAzienda);
    BindDataObj(i++, "CittaAzienda", CittaAzienda);
    BindDataObj(i++, "LinguaAzienda", LinguaAzienda);
    BindDataObj(i++, "PartitaIvaTrasportatore", PartitaIvaTrasportatore);
    BindDataObj(i++, "DenominazioneTrasportatore", DenominazioneTrasportatore);
    BindDataObj(i++, "IndirizzoTrasportatore", IndirizzoTrasportatore);
    BindDataObj(i++, "NrCivicoTrasportatore", NrCivicoTrasportatore);
    BindDataObj(i++, "CodicePostaleTrasportatore", CodicePostaleTrasportatore);
    BindDataObj(i++, "CittaTrasportatore", CittaTrasportatore);
    BindDataObj(i++, "LinguaTrasportatore", LinguaTrasportatore);
    EndBindData(i);
}

IMPLEMENT_DYNCREATE(TDAATrasportoDettaglio, SqlRecord)

TDAATrasportoDettaglio::TDAATrasportoDettaglio(bool init) : SqlRecord(GetStaticName()) {
    BindRecord();
    if (init) Init();
}

// DocId alone does not single out a row in a line table, so Progressivo is bound right after it.
// The one-row tables have no such column.
void TDAATrasportoDettaglio::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "DocId", DocId);
    BindDataObj(i++, "Progressivo", Progressivo);
    BindDataObj(i++, "UnitaTrasporto", UnitaTrasporto);
    BindDataObj(i++, "IdTrasporto", IdTrasporto);
    BindDataObj(i++, "IdSigilli", IdSigilli);
    BindDataObj(i++, "InfoSigilli", InfoSigilli);
    BindDataObj(i++, "LinguaSigilli", LinguaSigilli);
    BindDataObj(i++, "InfoAggiuntive", InfoAggiuntive);
    BindDataObj(i++, "LinguaInfoAggiuntive", LinguaInfoAggiuntive);
    EndBindData(i);
}

// The base named here must be the real one, erp::SqlRecordSlavable and not SqlRecord as for the
// other records. With the wrong base, a run-time check for the slavable class would fail on body
// lines.
IMPLEMENT_DYNCREATE(TDAADettaglio, erp::SqlRecordSlavable)

TDAADettaglio::TDAADettaglio(bool init) : erp::SqlRecordSlavable(GetStaticName()) {
    BindRecord();
    if (init) Init();
}

void TDAADettaglio::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "DocId", DocId);
    BindDataObj(i++, "Progressivo", Progressivo);
    BindDataObj(i++, "SubId", SubId);
    BindDataObj(i++, "CPA", CPA);
    // The text sits next to the CPA it describes and takes the fifth position: from a start of 0
    // it gets 4 and CodiceNC gets 5. Moving it shifts the position of the columns in between.
    BindLocalDescrizione(*this, i++, l_Descrizione, "TDAADettaglio::BindRecord");
    BindDataObj(i++, "CodiceNC", CodiceNC);
    BindDataObj(i++, "Quantita", Quantita);
    BindDataObj(i++, "PesoLordo", PesoLordo);
    BindDataObj(i++, "PesoNetto", PesoNetto);
    BindDataObj(i++, "Densita", Densita);
    BindDataObj(i++, "GradoAlcolico", GradoAlcolico);
    BindDataObj(i++, "GradoPlato", GradoPlato);
    BindDataObj(i++, "Contrassegno", Contrassegno);
    BindDataObj(i++, "LinguaContrassegno", LinguaContrassegno);
    BindDataObj(i++, "UsoContrassegno", UsoContrassegno);
    BindDataObj(i++, "DenominazioneOrigine", DenominazioneOrigine);
    BindDataObj(i++, "LinguaDenominazione", LinguaDenominazione);
    BindDataObj(i++, "DimensioniProduttore", DimensioniProduttore);
    BindDataObj(i++, "DescrizioneCommerciale", DescrizioneCommerciale);
    BindDataObj(i++, "LinguaCommerciale", LinguaCommerciale);
    BindDataObj(i++, "MarchioProdotti", MarchioProdotti);
    BindDataObj(i++, "LinguaMarchio", LinguaMarchio);
    BindDataObj(i++, "CodiceTARIC", CodiceTARIC);
    BindDataObj(i++, "CodiceCADD", CodiceCADD);
    BindDataObj(i++, "CodiceAAMS", CodiceAAMS);
    BindDataObj(i++, "IndicatoreCalo", IndicatoreCalo);
    BindDataObj(i++, "CaloRilevato", CaloRilevato);
    BindDataObj(i++, "QtaRifiutata", QtaRifiutata);
    EndBindData(i);
}

IMPLEMENT_DYNCREATE(TDAAImballaggi, SqlRecord)

TDAAImballaggi::TDAAImballaggi(bool init) : SqlRecord(GetStaticName()) {
    BindRecord();
    if (init) Init();
}

// Each row carries two numbers of the same type: Progressivo counts the package rows themselves,
// while RifDettaglio refers to the body line they belong to. Swapping them would compile but
// attach packages to the wrong lines.
void TDAAImballaggi::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "DocId", DocId);
    BindDataObj(i++, "Progressivo", Progressivo);
    BindDataObj(i++, "RifDettaglio", RifDettaglio);
    BindDataObj(i++, "TipoImballaggio", TipoImballaggio);
    BindDataObj(i++, "NrImballaggi", NrImballaggi);
    BindDataObj(i++, "IdCommercialeSigilli", IdCommercialeSigilli);
    BindDataObj(i++, "InfoSigilli", InfoSigilli);
    BindDataObj(i++, "LinguaInfoSigilli", LinguaInfoSigilli);
    EndBindData(i);
}

IMPLEMENT_DYNCREATE(TDAAVino, SqlRecord)

TDAAVino::TDAAVino(bool init) : SqlRecord(GetStaticName()) {
    BindRecord();
    if (init) Init();
}

// With neither Progressivo nor RifDettaglio, the wine data hold for the e-AD as a whole and can't
// differ from one body line to another.
void TDAAVino::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "DocId", DocId);
    BindDataObj(i++, "CategoriaVino", CategoriaVino);
    BindDataObj(i++, "ZonaColtivazione", ZonaColtivazione);
    BindDataObj(i++, "PaeseOrigine", PaeseOrigine);
    BindDataObj(i++, "AltreInfo", AltreInfo);
    BindDataObj(i++, "LinguaAltreInfo", LinguaAltreInfo);
    EndBindData(i);
}

IMPLEMENT_DYNCREATE(TDAATrattamenti, SqlRecord)

TDAATrattamenti::TDAATrattamenti(bool init) : SqlRecord(GetStaticName()) {
    BindRecord();
    if (init) Init();
}

void TDAATrattamenti::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "DocId", DocId);
    BindDataObj(i++, "Progressivo", Progressivo);
    BindDataObj(i++, "RifDettaglio", RifDettaglio);
    BindDataObj(i++, "Trattamento", Trattamento);
    // The local member comes last here and is still counted: four columns and one local member
    // take a start of 0 to a final 5.
    BindLocalDescrizione(*this, i++, l_Descrizione, "TDAATrattamenti::BindRecord");
    EndBindData(i);
}

IMPLEMENT_DYNCREATE(TDAACertificati, SqlRecord)

TDAACertificati::TDAACertificati(bool init) : SqlRecord(GetStaticName()) {
    BindRecord();
    if (init) Init();
}

// Descrizione is a real column in this table, bound with BindDataObj. It is not the looked-up text
// that TDAATrattamenti binds under the same name, so it has to be filled with the row's own data.
void TDAACertificati::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "DocId", DocId);
    BindDataObj(i++, "Progressivo", Progressivo);
    BindDataObj(i++, "Descrizione", Descrizione);
    BindDataObj(i++, "LinguaDescrizione", LinguaDescrizione);
    BindDataObj(i++, "Riferimento", Riferimento);
    BindDataObj(i++, "LinguaRiferimento", LinguaRiferimento);
    EndBindData(i);
}

IMPLEMENT_DYNCREATE(TDAANotaRicevimento, SqlRecord)

TDAANotaRicevimento::TDAANotaRicevimento(bool init) : SqlRecord(GetStaticName()) {
    // No format is set first, so DataArrivo stays as DataDate makes it, unlike the two timestamps
    // of the head.
    BindRecord();
    if (init) Init();
}

void TDAANotaRicevimento::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "DocId", DocId);
    BindDataObj(i++, "DataArrivo", DataArrivo);
    BindDataObj(i++, "EsitoRicezione", EsitoRicezione);
    BindDataObj(i++, "InfoAggiuntive", InfoAggiuntive);
    BindDataObj(i++, "LinguaAggiuntive", LinguaAggiuntive);
    EndBindData(i);
}

IMPLEMENT_DYNCREATE(TDAAMotiviInsoddisfazione, SqlRecord)

TDAAMotiviInsoddisfazione::TDAAMotiviInsoddisfazione(bool init) : SqlRecord(GetStaticName()) {
    BindRecord();
    if (init) Init();
}

void TDAAMotiviInsoddisfazione::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "DocId", DocId);
    BindDataObj(i++, "Progressivo", Progressivo);
    BindDataObj(i++, "SubId", SubId);
    BindDataObj(i++, "CodiceMotivo", CodiceMotivo);
    BindLocalDescrizione(*this, i++, l_Descrizione, "TDAAMotiviInsoddisfazione::BindRecord");
    BindDataObj(i++, "InfoAggiuntive", InfoAggiuntive);
    BindDataObj(i++, "LinguaAggiuntive", LinguaAggiuntive);
    EndBindData(i);
}

// Gives the reader run-time type information but no creation by class, so it has to be constructed
// directly.
IMPLEMENT_DYNAMIC(TRDAAElettronico, TableReader)

TRDAAElettronico::TRDAAElettronico(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TDAAElettronico), document) {}

// The code must be stored before the search starts, since IsEmptyQuery and OnPrepareQuery take no
// argument and look at m_ARC. The qualified call is needed because this overload hides the base
// class's FindRecord.
TableReader::FindResult TRDAAElettronico::FindRecord(const DataStr& arc) {
    m_ARC = arc;
    return TableReader::FindRecord();
}

// The type asked for here must match the run-time class that the constructor hands to TableReader.
TDAAElettronico* TRDAAElettronico::GetRecord() const {
    return RecordAs<TDAAElettronico>("TRDAAElettronico::GetRecord");
}

// Sets only the shape of the query. The filter is given the record's own ARC member, so that
// member must stay bound in TDAAElettronico::BindRecord for the column to be known.
void TRDAAElettronico::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(GetRecord()->ARC, "P1");
}

void TRDAAElettronico::OnPrepareQuery() {
    // The name must be the one declared in OnDefineQuery. The value is set apart from the
    // definition, so it comes from the code stored by the latest FindRecord.
    m_pTable->SetParamValue("P1", m_ARC);
}

}  // namespace excisetables
