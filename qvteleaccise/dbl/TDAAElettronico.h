#pragma once
// The tables of a received e-AD: the head, six one-row tables and seven line tables, each
// carrying the DocId of its head first. Line tables number their rows with Progressivo.
#include <string>

#include "erp/core/SqlRecordSlavable.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/TableReader.h"
#include "tboledb/SqlRecord.h"

class CAbstractFormDoc;

namespace excisetables {

// The head of a received e-AD, one row per document ("DAA_Testa").
class TB_EXPORT TDAAElettronico : public SqlRecord {
    DECLARE_DYNCREATE(TDAAElettronico)
public:
    explicit TDAAElettronico(bool init = true);
    TB_RECORD_COPY(TDAAElettronico)
    static const char* GetStaticName() { return "DAA_Testa"; }
    void BindRecord() override;
    // The sequence number as the customs' files write it: an e-AD entered by hand may have
    // none yet, and is then the first version of its movement.
    std::string NumeroProgressivoScritto() const;

    DataLng DocId;
    DataLng LastSubId;
    DataStr NomeFile;
    DataStr ARC;
    DataStr NrDraftDAA;
    DataStr TipoDestinazione;
    DataStr DurataTrasporto;
    DataStr TipoDurata;
    DataInt Durata;
    DataStr ResponsabileTrasporto;
    DataDate DataOraConvalidaDAA;
    DataStr NumeroProgressivo;
    DataDate DataOraAggiornamento;
    DataBool FlagDifferita;
    DataStr NrRiferimentoLocale;
    DataStr NrFattura;
    DataDate DataFattura;
    DataStr TipoSpeditore;
    DataDate DataSpedizione;
    DataLng OraSpedizione;
    DataStr AutoritaCompetente;
};

// Lines: the import SADs named in the e-AD ("DAA_DAUImportazione").
class TB_EXPORT TDAUImportazione : public SqlRecord {
    DECLARE_DYNCREATE(TDAUImportazione)
public:
    explicit TDAUImportazione(bool init = true);
    TB_RECORD_COPY(TDAUImportazione)
    static const char* GetStaticName() { return "DAA_DAUImportazione"; }
    void BindRecord() override;

    DataLng DocId;
    DataInt Progressivo;
    DataStr NrDAU;
};

// One row: the consignor and the place of dispatch ("DAA_Spedizione").
class TB_EXPORT TDAASpedizione : public SqlRecord {
    DECLARE_DYNCREATE(TDAASpedizione)
public:
    explicit TDAASpedizione(bool init = true);
    TB_RECORD_COPY(TDAASpedizione)
    static const char* GetStaticName() { return "DAA_Spedizione"; }
    void BindRecord() override;

    DataLng DocId;
    DataStr CodiceAccisa;
    DataStr DenominazioneSpeditore;
    DataStr IndirizzoSpeditore;
    DataStr NrCivicoSpeditore;
    DataStr CodicePostaleSpeditore;
    DataStr CittaSpeditore;
    DataStr LinguaSpeditore;
    DataStr IdentificativoSpedizione;
    DataStr DenominazioneSpedizione;
    DataStr IndirizzoSpedizione;
    DataStr NrCivicoSpedizione;
    DataStr CodicePostaleSpedizione;
    DataStr CittaSpedizione;
    DataStr LinguaSpedizione;
    DataStr UfficioSpedizione;
};

// One row: the consignee and the place of delivery ("DAA_Destinazione").
class TB_EXPORT TDAADestinazione : public SqlRecord {
    DECLARE_DYNCREATE(TDAADestinazione)
public:
    explicit TDAADestinazione(bool init = true);
    TB_RECORD_COPY(TDAADestinazione)
    static const char* GetStaticName() { return "DAA_Destinazione"; }
    void BindRecord() override;

    DataLng DocId;
    DataStr IdentificativoDestinatario;
    DataStr DenominazioneDestinatario;
    DataStr IndirizzoDestinatario;
    DataStr NrCivicoDestinatario;
    DataStr CodicePostaleDestinatario;
    DataStr CittaDestinatario;
    DataStr LinguaDestinatario;
    DataStr StatoMembro;
    DataStr NrCertificatoEsenzione;
    DataStr IdentificativoDestinazione;
    DataStr DenominazioneDestinazione;
    DataStr IndirizzoDestinazione;
    DataStr NrCivicoDestinazione;
    DataStr CodicePostaleDestinazione;
    DataStr CittaDestinazione;
    DataStr LinguaDestinazione;
    DataStr UfficioDestinazione;
};

// One row: the movement guarantee and up to two guarantors ("DAA_Garanzie").
class TB_EXPORT TDAAGaranzie : public SqlRecord {
    DECLARE_DYNCREATE(TDAAGaranzie)
public:
    explicit TDAAGaranzie(bool init = true);
    TB_RECORD_COPY(TDAAGaranzie)
    static const char* GetStaticName() { return "DAA_Garanzie"; }
    void BindRecord() override;

    DataLng DocId;
    DataStr CodiceTipoGaranti;
    DataStr CodiceAccisaGarante1;
    DataStr PartitaIvaGarante1;
    DataStr DenominazioneGarante1;
    DataStr IndirizzoGarante1;
    DataStr NrCivicoGarante1;
    DataStr CodicePostaleGarante1;
    DataStr CittaGarante1;
    DataStr LinguaGarante1;
    DataStr CodiceAccisaGarante2;
    DataStr PartitaIvaGarante2;
    DataStr DenominazioneGarante2;
    DataStr IndirizzoGarante2;
    DataStr NrCivicoGarante2;
    DataStr CodicePostaleGarante2;
    DataStr CittaGarante2;
    DataStr LinguaGarante2;
};

// One row: the transport mode, its organiser and the first transporter ("DAA_Trasporto").
class TB_EXPORT TDAATrasporto : public SqlRecord {
    DECLARE_DYNCREATE(TDAATrasporto)
public:
    explicit TDAATrasporto(bool init = true);
    TB_RECORD_COPY(TDAATrasporto)
    static const char* GetStaticName() { return "DAA_Trasporto"; }
    void BindRecord() override;

    DataLng DocId;
    DataStr ModoTrasporto;
    DataStr PartitaIvaAzienda;
    DataStr DenominazioneAzienda;
    DataStr IndirizzoAzienda;
    DataStr NrCivicoAzienda;
    DataStr CodicePostaleAzienda;
    DataStr CittaAzienda;
    DataStr LinguaAzienda;
    DataStr PartitaIvaTrasportatore;
    DataStr DenominazioneTrasportatore;
    DataStr IndirizzoTrasportatore;
    DataStr NrCivicoTrasportatore;
    DataStr CodicePostaleTrasportatore;
    DataStr CittaTrasportatore;
    DataStr LinguaTrasportatore;
};

// Lines: the transport units and their seals ("DAA_TrasportoDettaglio").
class TB_EXPORT TDAATrasportoDettaglio : public SqlRecord {
    DECLARE_DYNCREATE(TDAATrasportoDettaglio)
public:
    explicit TDAATrasportoDettaglio(bool init = true);
    TB_RECORD_COPY(TDAATrasportoDettaglio)
    static const char* GetStaticName() { return "DAA_TrasportoDettaglio"; }
    void BindRecord() override;

    DataLng DocId;
    DataInt Progressivo;
    DataStr UnitaTrasporto;
    DataStr IdTrasporto;
    DataStr IdSigilli;
    DataStr InfoSigilli;
    DataStr LinguaSigilli;
    DataStr InfoAggiuntive;
    DataStr LinguaInfoAggiuntive;
};

// Lines: the body of the e-AD, one per product; the last three columns are the receipt of the line
// ("DAA_Dettaglio").
class TB_EXPORT TDAADettaglio : public erp::SqlRecordSlavable {
    DECLARE_DYNCREATE(TDAADettaglio)
public:
    explicit TDAADettaglio(bool init = true);
    TB_RECORD_COPY(TDAADettaglio)
    static const char* GetStaticName() { return "DAA_Dettaglio"; }
    void BindRecord() override;

    DataLng DocId;
    DataInt Progressivo;
    DataLng SubId;
    DataStr CPA;
    DataStr l_Descrizione;
    DataStr CodiceNC;
    DataQty Quantita;
    DataQty PesoLordo;
    DataQty PesoNetto;
    DataQty Densita;
    DataQty GradoAlcolico;
    DataQty GradoPlato;
    DataStr Contrassegno;
    DataStr LinguaContrassegno;
    DataBool UsoContrassegno;
    DataStr DenominazioneOrigine;
    DataStr LinguaDenominazione;
    DataStr DimensioniProduttore;
    DataStr DescrizioneCommerciale;
    DataStr LinguaCommerciale;
    DataStr MarchioProdotti;
    DataStr LinguaMarchio;
    DataStr CodiceTARIC;
    DataStr CodiceCADD;
    DataStr CodiceAAMS;
    DataStr IndicatoreCalo;
    DataQty CaloRilevato;
    DataQty QtaRifiutata;
};

// Lines: the packages of the body lines ("DAA_Imballaggi").
class TB_EXPORT TDAAImballaggi : public SqlRecord {
    DECLARE_DYNCREATE(TDAAImballaggi)
public:
    explicit TDAAImballaggi(bool init = true);
    TB_RECORD_COPY(TDAAImballaggi)
    static const char* GetStaticName() { return "DAA_Imballaggi"; }
    void BindRecord() override;

    DataLng DocId;
    DataInt Progressivo;
    DataInt RifDettaglio;
    DataStr TipoImballaggio;
    DataLng NrImballaggi;
    DataStr IdCommercialeSigilli;
    DataStr InfoSigilli;
    DataStr LinguaInfoSigilli;
};

// One row: the wine data of the e-AD ("DAA_Vino").
class TB_EXPORT TDAAVino : public SqlRecord {
    DECLARE_DYNCREATE(TDAAVino)
public:
    explicit TDAAVino(bool init = true);
    TB_RECORD_COPY(TDAAVino)
    static const char* GetStaticName() { return "DAA_Vino"; }
    void BindRecord() override;

    DataLng DocId;
    DataStr CategoriaVino;
    DataStr ZonaColtivazione;
    DataStr PaeseOrigine;
    DataStr AltreInfo;
    DataStr LinguaAltreInfo;
};

// Lines: the wine operations of the body lines ("DAA_Trattamenti").
class TB_EXPORT TDAATrattamenti : public SqlRecord {
    DECLARE_DYNCREATE(TDAATrattamenti)
public:
    explicit TDAATrattamenti(bool init = true);
    TB_RECORD_COPY(TDAATrattamenti)
    static const char* GetStaticName() { return "DAA_Trattamenti"; }
    void BindRecord() override;

    DataLng DocId;
    DataInt Progressivo;
    DataInt RifDettaglio;
    DataStr Trattamento;
    DataStr l_Descrizione;
};

// Lines: the accompanying documents and certificates ("DAA_Certificati").
class TB_EXPORT TDAACertificati : public SqlRecord {
    DECLARE_DYNCREATE(TDAACertificati)
public:
    explicit TDAACertificati(bool init = true);
    TB_RECORD_COPY(TDAACertificati)
    static const char* GetStaticName() { return "DAA_Certificati"; }
    void BindRecord() override;

    DataLng DocId;
    DataInt Progressivo;
    DataStr Descrizione;
    DataStr LinguaDescrizione;
    DataStr Riferimento;
    DataStr LinguaRiferimento;
};

// One row: the report of receipt typed by the user ("DAA_NotaRicevimento").
class TB_EXPORT TDAANotaRicevimento : public SqlRecord {
    DECLARE_DYNCREATE(TDAANotaRicevimento)
public:
    explicit TDAANotaRicevimento(bool init = true);
    TB_RECORD_COPY(TDAANotaRicevimento)
    static const char* GetStaticName() { return "DAA_NotaRicevimento"; }
    void BindRecord() override;

    DataLng DocId;
    DataDate DataArrivo;
    DataStr EsitoRicezione;
    DataStr InfoAggiuntive;
    DataStr LinguaAggiuntive;
};

// Lines: why the receipt of body lines is unsatisfactory; SubId is the Progressivo of the body line
// ("DAA_MotiviInsoddisfazione").
class TB_EXPORT TDAAMotiviInsoddisfazione : public SqlRecord {
    DECLARE_DYNCREATE(TDAAMotiviInsoddisfazione)
public:
    explicit TDAAMotiviInsoddisfazione(bool init = true);
    TB_RECORD_COPY(TDAAMotiviInsoddisfazione)
    static const char* GetStaticName() { return "DAA_MotiviInsoddisfazione"; }
    void BindRecord() override;

    DataLng DocId;
    DataInt Progressivo;
    DataLng SubId;
    DataStr CodiceMotivo;
    DataStr l_Descrizione;
    DataStr InfoAggiuntive;
    DataStr LinguaAggiuntive;
};

// A received e-AD by its administrative reference code; an empty code reads nothing.
class TB_EXPORT TRDAAElettronico : public TableReader {
    DECLARE_DYNAMIC(TRDAAElettronico)
public:
    explicit TRDAAElettronico(CAbstractFormDoc* document = nullptr);

    FindResult FindRecord(const DataStr& arc);
    TDAAElettronico* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override { return m_ARC.IsEmpty(); }

private:
    DataStr m_ARC;
};

}  // namespace excisetables
