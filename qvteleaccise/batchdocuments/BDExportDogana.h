#pragma once
// The customs export: writes the excise data of a day or a month into the customs' "ALCOPP"
// files, giving each exported movement its line in its register's yearly protocol. A run is
// one unit: the line numbers it gives out and the files it writes land together when it
// ends, or not at all when it fails; a run the user stops keeps what it wrote until then.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "qvteleaccise/batchdocuments/TeleAcciseArray.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

class CLineFile;
class SqlConnection;

namespace erp {
class HKLCompanyFiscalYears;
class TCompany;
class TInventoryEntries;
class TInventoryEntriesDetail;
class TRCustSupp;
class TRCustSuppBranches;
class TRPurchaseDocShipping;
class TUInventoryEntriesDetail;
}  // namespace erp
namespace excisetables {
class HKLPeriodi;
class TRCustSuppAccise;
class BaseUnits;
class TRDAAElettronico;
class TUProtocolliRegistro;
class TCausaliAccise;
class TCausaliMovimentazione;
class TRavvedimenti;
class TRegistri;
class TTeleAcciseDefault;
}  // namespace excisetables
namespace cratestables {
class TAccisaArticolo;
class TAccisaDocumenti;
}  // namespace cratestables

class SqlTable;

namespace excisebatches {

class AlcoppRecord;

class TB_EXPORT BDExportDogana : public CAbstractFormDoc {
    DECLARE_DYNCREATE(BDExportDogana)
public:
    // The size past which a kind's lines start a further file.
    static constexpr std::uintmax_t kDimensioneMassima = 1000000;

    BDExportDogana();
    ~BDExportDogana() override;

    // The defaults of a run: when the procedure opens and after each run.
    void DisableControlsForBatch();

    // The file name for a date and the current file counter.
    std::string CompilaNomeFlusso(const DataDate& date) const;
    // Sets the reference period from its code and AnnoRif.
    void OnPeriodoRifChanged();

    // Tests lower the limit to split files of a few lines.
    void SetDimensioneMassima(std::uintmax_t bytes) { m_nDimensioneMassima = bytes; }

    DataDate& GetExportDate() { return m_ExportDate; }
    DataStr& GetExpoType() { return m_ExpoType; }
    DataStr& GetExpoPeriod() { return m_ExpoPeriod; }
    DataStr& GetNomeFlusso() { return m_NomeFlusso; }
    DataBool& GetRettifica() { return m_Rettifica; }
    DataBool& GetInserimento() { return m_Inserimento; }
    DataBool& GetAmbienteProva() { return m_AmbienteProva; }
    DataBool& GetOnlyGiacenza() { return m_OnlyGiacenza; }
    DataDate& GetDataGiacenza() { return m_DataGiacenza; }
    DataStr& GetPeriodoRif() { return m_PeriodoRif; }
    DataInt& GetAnnoRif() { return m_AnnoRif; }
    DataStr& GetNote() { return m_Note; }
    DataStr& GetMessaggi() { return m_Messaggi; }
    DataLng& GetRecordC() { return m_RecordC; }
    DataLng& GetRecordE() { return m_RecordE; }
    DataLng& GetRecordG() { return m_RecordG; }
    DataLng& GetRecordR() { return m_RecordR; }
    DataLng& GetRecordCRet() { return m_RecordC_ret; }
    DataLng& GetRecordERet() { return m_RecordE_ret; }
    DataLng& GetRecordGRet() { return m_RecordG_ret; }
    DataLng& GetRecordRRet() { return m_RecordR_ret; }
    DataLng& GetTotaliRecord() { return m_TotaliRecord; }
    const DataDate& GetDataDa() const { return m_DataDa; }
    const DataDate& GetDataA() const { return m_DataA; }
    excisetables::HKLPeriodi* GetHKLPeriodi() const { return m_pHKLPeriodi; }
    erp::HKLCompanyFiscalYears* GetHKLAnni() const { return m_pHKLAnni; }
    // The full paths of the files the last run wrote, in order.
    const std::vector<std::string>& GetFileScritti() const { return m_FileScritti; }

protected:
    bool OnAttachData() override;
    void OnBatchExecute() override;

private:
    enum Kind { KIND_C, KIND_E, KIND_G, KIND_R, KIND_COUNT };
    // Orders codes without regard to case, and finds them without making an upper-cased copy.
    struct MinoreSenzaMaiuscole {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    // A file completed by the run, written when the run ends.
    struct FileCompleto {
        std::string nome;
        // The file's text in the order written: the header and A record, then each kind's lines.
        std::vector<std::string> parti;
    };
    // A register's part of the file: its records' lines, where each line ends, and the excise
    // of its lines, in the order of the walk.
    struct ParteRegistro {
        std::unique_ptr<excisetables::TRegistri> registro;
        std::string righe;
        std::vector<std::size_t> fine;
        std::vector<TeleAcciseArrayElem> somme;

        void Aggiungi(const AlcoppRecord& record);
    };

    // Handlers.
    void OnNomeFlussoChanged();
    void OnRettificaChanged();
    void OnInserimentoChanged();
    void OnOnlyGiacenzaChanged();

    // The run.
    std::string ImpostazioneMancante() const;
    void AggiungiMessaggio(const std::string& text);
    std::uintmax_t AvvisaLettere(Kind kind, std::string_view lines);
    void Rifiuta(const std::string& text);
    void Esegui();
    // Empty, or the message naming a setting wider than its field of the file's header.
    std::string CampiTroppoLunghi() const;
    bool ScriviFile(std::vector<std::unique_ptr<CLineFile>>& files);
    bool AnnotaFile(SqlConnection& connection, const std::vector<std::unique_ptr<CLineFile>>& files,
                    const CLineFile* nonSincronizzato);
    // Says why the file could not be written; false.
    bool FileNonScritto(const CLineFile& file);
    void MettiAlPosto(SqlConnection& connection, std::vector<std::unique_ptr<CLineFile>>& files);
    void LeggiTabelle();
    void ApriRegistri();
    void LeggiRighePeriodo();
    const excisetables::TCausaliAccise* CausaleDaRegistrare(
        const cratestables::TAccisaDocumenti& riga,
        const cratestables::TAccisaArticolo*& articolo) const;
    bool Set_FileRecord_C(const cratestables::TAccisaDocumenti& riga, AlcoppRecord& record);
    bool CheckScarico(const cratestables::TAccisaDocumenti& riga) const;
    bool Set_FileRecord_Scarico(const cratestables::TAccisaDocumenti& riga, AlcoppRecord& record);
    bool Set_FileRecord_Giacenza(const excisetables::TRegistri& registro, const DataDate& date,
                                 AlcoppRecord& record);
    // The line's excise, by its tribute and day.
    TeleAcciseArrayElem SommaAccisa(const cratestables::TAccisaDocumenti& riga) const;
    void Set_FileRecord_E(const TeleAcciseArrayElem& elem, AlcoppRecord& record) const;
    void ApriMovimentiContrassegni();
    void ApriRigheContrassegni(const erp::TInventoryEntries& movimento,
                               const excisetables::TCausaliAccise& causale);
    bool Set_FileRecord_G(const erp::TInventoryEntries& movimento,
                          erp::TInventoryEntriesDetail& riga,
                          const excisetables::TCausaliAccise& causale,
                          const cratestables::TAccisaArticolo& articolo, AlcoppRecord& record);
    void ApriRavvedimenti();
    void Set_FileRecord_R(const excisetables::TRavvedimenti& ravvedimento,
                          AlcoppRecord& record) const;
    // The fields of a purchase-line record; the discharge record changes some of them.
    void CampiRiga(const cratestables::TAccisaDocumenti& riga, const std::string& protocollo,
                   long numero, AlcoppRecord& record);
    // Fields 29 to 31 of a C record in a test-environment run, which the record holds empty.
    void CampiProva(std::string_view documento, std::string_view numero, int riga,
                    AlcoppRecord& record);
    // The next line of the register's protocol for the export year, or 0 (reported) when the
    // register has no protocol for the year; `numero` is the movement's stored number, kept
    // when it has one. `protocollo` receives the protocol number.
    long NumeroRiga(const std::string& registro, const std::string& riferimento, long numero,
                    std::string& protocollo, bool& nuovo);
    // A register without its protocol for the year fails the run: nothing is numbered, no file
    // is written.
    void ErroreProtocollo(const std::string& riferimento, int anno);
    // A register's protocol row for a year, read once a run; the lines given out are written
    // back by SalvaProtocolli, inside the run's transaction.
    struct Protocollo {
        bool trovato = false;
        std::string numero;
        long riga = 0;
        long letta = 0;
    };
    Protocollo& LeggiProtocollo(const std::string& registro, int anno);
    // What the records write of a document's payment row.
    struct Pagamento {
        DataStr VerbalDoc;
        DataStr DischargeDoc;
        DataStr DischargeNo;
    };
    // What the records write of a purchase document's head.
    struct Testata {
        DataStr DocNo;
        DataDate DocumentDate;
        DataStr Supplier;
    };
    // Reads the payment rows and heads of the period's documents.
    void PreparaDocumenti();
    // The head of a document; null when it is not in the purchase documents.
    const Testata* Documento(long documentId);
    // The numbers given out in the walk, written back once the run's files are written aside,
    // with the records the lines were sent with.
    void SalvaNumeri();
    // A record of a line the customs office already received is sent again as it was sent, the
    // run's own fields aside (whether it inserts or corrects, its note); the first record sent
    // of a line is kept with it (`inviati`: the rows and records to keep, by column).
    // `campoNote` is the number of the note field in the record's kind.
    static void Congela(const DataStr& inviato, long long rowId,
                        std::vector<std::pair<long long, std::string>>& inviati,
                        AlcoppRecord& record, int campoNote);
    void SalvaProtocolli();
    // Sums of the stock computation of a register at a date: anhydrous, hydrated litres, TotHL.
    void Giacenza(const excisetables::TRegistri& registro, const DataDate& date, double& anidri,
                  double& idrati, double& ettogradi);
    double Litri(const cratestables::TAccisaDocumenti& riga, const DataStr& uom,
                 double litriUnita) const;
    // The line's quantity in its item's base units: a unit that does not convert into them
    // stops the run, which would send a count of cases as one of bottles.
    double UnitaBase(const DataStr& item, const DataStr& uom, const DataQty& qty,
                     const std::string& riga) const;
    double UnitaBase(const cratestables::TAccisaDocumenti& riga) const;
    // A warning for a line sent without litres because its unit does not convert to them.
    void AvvisaSenzaLitri(const cratestables::TAccisaDocumenti& riga);
    bool InPeriodo(const DataDate& date) const;
    bool Fermato() const { return IsBatchStopped(); }

    // The file.
    void Write_FileRecord(Kind kind, const AlcoppRecord& record, bool rettifica);
    // Records' lines as AlcoppRecord wrote them, each ending at its place in `ends`; `lines`
    // may be taken over.
    void Write_FileRecords(Kind kind, std::string& lines, const std::vector<std::size_t>& ends,
                           bool rettifica);
    // Counts `count` records of `byte` characters that were added to the kind's lines, and
    // starts a further file when they pass the size limit.
    void ContaRecord(Kind kind, std::uintmax_t byte, long count, bool rettifica);
    std::string Set_FileTestata(long righe) const;
    std::string Set_FileRecord_A() const;
    void ChiudiFile();
    // The files are written: their kinds' lines give their room back for the next run.
    void LiberaFileCompleti();
    void NuovoFile();
    void AzzeraFile();
    long RecordDiTipo(Kind kind) const;

    const excisetables::TCausaliAccise* Causale(const std::string& reason) const;
    const excisetables::TCausaliMovimentazione* CausaleMovimento(const std::string& reason) const;
    const cratestables::TAccisaArticolo* Articolo(const std::string& item) const;
    const Pagamento& Versamento(long documentId);

    // Fields.
    DataDate m_ExportDate;
    DataStr m_ExpoType;
    DataStr m_ExpoPeriod;
    DataStr m_NomeFlusso;
    DataBool m_Rettifica;
    DataBool m_Inserimento;
    DataBool m_AmbienteProva;
    DataBool m_OnlyGiacenza;
    DataDate m_DataGiacenza;
    DataStr m_PeriodoRif;
    DataInt m_AnnoRif;
    DataStr m_Note;
    DataStr m_Messaggi;
    DataLng m_RecordC, m_RecordE, m_RecordG, m_RecordR;
    DataLng m_RecordC_ret, m_RecordE_ret, m_RecordG_ret, m_RecordR_ret;
    DataLng m_TotaliRecord;

    // State of a run. The export year is the year of the period exported, whatever the date
    // the run is made on: December's movements are numbered in December's register.
    int m_nAnno = 0;
    DataDate m_DataDa;
    DataDate m_DataA;
    std::string m_Cartella;
    std::string m_Contatore = "01";
    std::string m_NomeCorrente;
    // The register, reason and item of the line the walk is on.
    const excisetables::TRegistri* m_pRegistro = nullptr;
    const excisetables::TCausaliAccise* m_pCausale = nullptr;
    const cratestables::TAccisaArticolo* m_pArticolo = nullptr;
    // The walk on the period's excise lines, in the order they are numbered.
    std::unique_ptr<cratestables::TAccisaDocumenti> m_pRiga;
    std::unique_ptr<SqlTable> m_pRighe;
    DataDate m_InizioEsecuzione;
    std::uintmax_t m_nDimensioneFile = 0;
    std::uintmax_t m_nDimensioneMassima = kDimensioneMassima;
    // The run's lines are gathered in buffers kept from run to run with the room they took:
    // memory taken anew and given back by each run costs more than the run's own work.
    std::string m_Righe[KIND_COUNT];
    // The registers of the run, in the order of their references.
    std::vector<ParteRegistro> m_Parti;
    std::uintmax_t m_nByte[KIND_COUNT] = {};
    long m_nRecordCRun = 0;
    long m_nRecordCRetRun = 0;
    bool m_bFallito = false;
    TeleAcciseArray m_TeleAcciseArray;
    std::vector<FileCompleto> m_FileCompleti;
    std::vector<std::string> m_FileScritti;

    // Read when the procedure opens.
    std::unique_ptr<excisetables::TTeleAcciseDefault> m_pDefault;
    std::unique_ptr<erp::TCompany> m_pCompany;
    bool m_bCompanyTrovata = false;
    excisetables::HKLPeriodi* m_pHKLPeriodi = nullptr;
    erp::HKLCompanyFiscalYears* m_pHKLAnni = nullptr;

    std::unique_ptr<excisetables::TUProtocolliRegistro> m_pTUProtocollo;
    std::unique_ptr<erp::TUInventoryEntriesDetail> m_pTUInventario;
    std::unique_ptr<erp::TRPurchaseDocShipping> m_pTRSpedizione;
    std::unique_ptr<erp::TRCustSupp> m_pTRFornitore;
    std::unique_ptr<erp::TRCustSuppBranches> m_pTRSede;
    std::unique_ptr<excisetables::TRCustSuppAccise> m_pTRCodiceAccisa;
    std::unique_ptr<excisetables::TRDAAElettronico> m_pTRDAA;
    // The quantities of the lines in their items' base units.
    std::unique_ptr<excisetables::BaseUnits> m_pUnitaBase;

    // Read once per run, by their codes without regard to case.
    std::map<std::string, excisetables::TCausaliAccise, MinoreSenzaMaiuscole> m_Causali;
    std::map<std::string, excisetables::TCausaliMovimentazione, MinoreSenzaMaiuscole>
        m_CausaliMovimento;
    std::map<std::string, cratestables::TAccisaArticolo, MinoreSenzaMaiuscole> m_Articoli;
    // The payments asked for in the run; those of the period's documents with their rows.
    std::map<long, Pagamento> m_Versamenti;
    std::map<long, std::pair<long long, Pagamento>> m_VersamentiPeriodo;
    std::map<long, Testata> m_Testate;
    std::map<std::pair<std::string, int>, Protocollo> m_Protocolli;
    // The lines numbered in the walk (the row and its number), by the column that takes it.
    std::vector<std::pair<long long, long>> m_NumeriRegistro;
    std::vector<std::pair<long long, long>> m_NumeriScarico;
    // The records first sent of the lines in the walk (the row and the record's fields).
    std::vector<std::pair<long long, std::string>> m_InviatiRegistro;
    std::vector<std::pair<long long, std::string>> m_InviatiScarico;
    // The same of the stamped inventory lines (G records).
    std::vector<std::pair<long long, std::string>> m_InviatiContrassegni;
};

}  // namespace excisebatches
