#pragma once
// The e-AD ("DAAElettronico"): the electronic administrative document a consignor sends, as
// the company received it (head, thirteen blocks of consignor, consignee, guarantee,
// transport, body lines with their packages, wine data, certificates), and the company's
// report of receipt (outcome, shortages, refused quantities, unsatisfactory reasons).
//
// A new e-AD is numbered and filled by importing the consignor's IE801 message (Importa,
// new mode only); the user completes the receipt and saves. The import refuses the whole
// message, storing nothing, when the file cannot be read as an IE801, when its ARC is missing
// or empty or already stored, or when the save checks refuse it; the reasons are shown once.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "erp/core/TRCompany.h"
#include "qvteleaccise/dbl/TDAAElettronico.h"
#include "qvteleaccise/dbl/TDAATabelle.h"
#include "qvteleaccise/dbl/TRTeleAcciseDefault.h"
#include "qvteleaccise/documents/DBTDAADettaglio.h"
#include "qvteleaccise/documents/DBTDAAElettronico.h"
#include "qvteleaccise/documents/DBTDAAGrid.h"
#include "qvteleaccise/documents/DBTDAASlave.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

class CLineFile;
class CWoormInfo;
class CXMLNode;

namespace exciseforms {

class IE801Message;

class TB_EXPORT DDAAElettronico : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DDAAElettronico)
public:
    // The language columns, in the order their lookups are created.
    enum Lingua {
        LINGUA_SPEDITORE,
        LINGUA_SPEDIZIONE,
        LINGUA_DESTINATARIO,
        LINGUA_DESTINAZIONE,
        LINGUA_GARANTE1,
        LINGUA_GARANTE2,
        LINGUA_AZIENDA,
        LINGUA_TRASPORTATORE,
        LINGUA_ALTRE_INFO,
        LINGUA_NOTA_AGGIUNTIVE,
        LINGUA_SIGILLI,
        LINGUA_INFO_AGGIUNTIVE,
        LINGUA_CONTRASSEGNO,
        LINGUA_DENOMINAZIONE,
        LINGUA_COMMERCIALE,
        LINGUA_MARCHIO,
        LINGUA_INFO_SIGILLI,
        LINGUA_DESCRIZIONE,
        LINGUA_RIFERIMENTO,
        LINGUA_MOTIVI_AGGIUNTIVE,
        LINGUE_COUNT
    };

    DDAAElettronico();
    ~DDAAElettronico() override;

    // The blocks.
    DBTDAAElettronico* GetDBTDAA() const;
    DBTDAUImportazione* GetDBTDAU() const;
    DBTDAASpedizione* GetDBTSpedizione() const;
    DBTDAADestinazione* GetDBTDestinazione() const;
    DBTDAAGaranzie* GetDBTGaranzie() const;
    DBTDAATrasporto* GetDBTTrasporto() const;
    DBTDAATrasportoDettaglio* GetDBTTrasportoDettaglio() const;
    DBTDAADettaglio* GetDBTDettaglio() const;
    DBTDAANotaRicevimento* GetDBTNotaRicevimento() const;
    DBTDAAImballaggi* GetDBTImballaggi() const;
    DBTDAAVino* GetDBTVino() const;
    DBTDAATrattamenti* GetDBTTrattamenti() const;
    DBTDAACertificati* GetDBTCertificati() const;
    DBTDAAMotiviInsoddisfazione* GetDBTMotivi() const;

    // Their records; the grids' row `row`.
    excisetables::TDAAElettronico* GetDAA() const;
    excisetables::TDAAElettronico* GetOldDAA() const;
    excisetables::TDAASpedizione* GetSpedizione() const;
    excisetables::TDAADestinazione* GetDestinazione() const;
    excisetables::TDAAGaranzie* GetGaranzie() const;
    excisetables::TDAATrasporto* GetTrasporto() const;
    excisetables::TDAANotaRicevimento* GetNotaRicevimento() const;
    excisetables::TDAAVino* GetVino() const;
    excisetables::TDAUImportazione* GetDAU(int row) const;
    excisetables::TDAATrasportoDettaglio* GetTrasportoDettaglio(int row) const;
    excisetables::TDAADettaglio* GetDettaglio(int row) const;
    excisetables::TDAAImballaggi* GetImballaggi(int row) const;
    excisetables::TDAATrattamenti* GetTrattamenti(int row) const;
    excisetables::TDAACertificati* GetCertificati(int row) const;
    excisetables::TDAAMotiviInsoddisfazione* GetMotiviInsoddisfazione(int row) const;

    // The lookups the window binds to the code columns.
    excisetables::HKLLingue* GetHKLLingue(Lingua column) const { return m_Lingue[column]; }
    excisetables::HKLDurata* GetHKLDurata() const { return m_pDurata; }
    excisetables::HKLGaranzia* GetHKLGaranzia() const { return m_pGaranzia; }
    excisetables::HKLStatiMembri* GetHKLStatiMembri() const { return m_pStatiMembri; }
    excisetables::HKLPaesiTerzi* GetHKLPaesiTerzi() const { return m_pPaesiTerzi; }
    excisetables::HKLGarante* GetHKLGarante() const { return m_pGarante; }
    excisetables::HKLModoTrasporto* GetHKLModoTrasporto() const { return m_pModoTrasporto; }
    excisetables::HKLUnitaTrasporto* GetHKLUnitaTrasporto() const { return m_pUnitaTrasporto; }
    excisetables::HKLImballi* GetHKLImballi() const { return m_pImballi; }
    excisetables::HKLCancellazione* GetHKLCancellazione() const { return m_pCancellazione; }
    excisetables::HKLProdottiAccisa* GetHKLProdottiAccisa() const { return m_pProdottiAccisa; }
    excisetables::HKLUnitaMisura* GetHKLUnitaMisura() const { return m_pUnitaMisura; }
    excisetables::HKLMessaggi* GetHKLMessaggi() const { return m_pMessaggi; }
    excisetables::HKLDestinazione* GetHKLDestinazione() const { return m_pDestinazione; }
    excisetables::HKLOrganizzazione* GetHKLOrganizzazione() const { return m_pOrganizzazione; }
    excisetables::HKLOrigineSpedizione* GetHKLOrigineSpedizione() const {
        return m_pOrigineSpedizione;
    }
    excisetables::HKLCategorieVino* GetHKLCategorieVino() const { return m_pCategorieVino; }
    excisetables::HKLZoneVino* GetHKLZoneVino() const { return m_pZoneVino; }
    excisetables::HKLTrattamenti* GetHKLTrattamenti() const { return m_pTrattamenti; }
    excisetables::HKLEsitoRicezione* GetHKLEsitoRicezione() const { return m_pEsitoRicezione; }
    excisetables::HKLCali* GetHKLCali() const { return m_pCali; }
    excisetables::HKLMotivi* GetHKLMotivi() const { return m_pMotivi; }
    // Every lookup the document owns: the twenty language lookups, then the others.
    int GetHotLinkCount() const;

    // The outcome of the receipt changed: the shortage fields of every body line follow it.
    void DoEsitoChanged();
    // The descriptions of the product, wine-operation and reason codes (not stored): from
    // their lookups, empty for a code not found. A reason's code also sets its lock, clearing
    // what a reason that takes no complementary information had.
    void FillDescrizione(excisetables::TDAADettaglio& line);
    void FillDescrizione(excisetables::TDAATrattamenti& row);
    void FillDescrizione(excisetables::TDAAMotiviInsoddisfazione& row);
    void FillDescrizioni();
    // The report of the document gets the e-AD's DocId as "w_DocId".
    bool OnRunReport(CWoormInfo* info) override;

    // The import (Importa) and its steps.
    void OnImportazione();
    bool NotValidARC(const std::string& arc);
    // The name of the report-of-receipt file: the administrative unit's code, the month and
    // day of the application date, ".C" and the day's next number (01, 02, ...), as the
    // customs file numbers its files: two e-ADs of one day never share a file.
    void CompilaNomeFile();

    // The export (Esporta) of the report of receipt (IE818): a text record file of the e-AD
    // shown, in the folder "DAA" of the parameters' export folder, written whole or not at
    // all. The file header, one J record with the first body line, then one K record for each
    // further body line; an outcome "1" or "21" writes no body line.
    void OnEsportazione();
    // True when the export can start; otherwise the reason is in the message list.
    bool CheckImpostazioni();
    // True when the file is open (an existing file replaced only when the user says yes).
    bool OpenFile();
    int ContaRecord_K() const;
    // The reasons of the body line.
    int ContaRecord_Q(const excisetables::TDAADettaglio& line) const;

    // Field formats of the file.
    static std::string ClonaLettere(const std::string& text, int count);
    static std::string ConvertiStringaInZero(const std::string& text, int width);
    static std::string ConvertiStringaInLunghezza(const std::string& text, int width);
    static std::string ConvertDateToString(const DataDate& date);

    // The number of a report's file name made of `prefisso` and its digits; -1 for another name.
    static int NumeroNomeFile(const std::string& nome, const std::string& prefisso);

protected:
    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    bool OnOkTransaction() override;

private:
    void CreateHotLinks();
    template <class Link>
    Link* NewHotLink();
    // `field`: the control or grid column to complete, named to a user who completes an
    // import from the program.
    bool Refuse(const std::string& message, const char* field);
    void RefreshDescriptions();
    void OnDettaglioBodyChanged();
    void OnMotiviBodyChanged();

    // The import's fills, each from the loaded message.
    bool FillDAA();
    bool CheckParametriImportazione();
    void FillDAUImportazione();
    void FillDAASpedizione();
    void FillDAADestinazione();
    void FillDAAGaranzie();
    void FillDAATrasporto();
    void FillDAATrasportoDettaglio();
    void FillDAADettaglio();
    void FillDAAImballaggi(const CXMLNode& package, int rifDettaglio);
    void FillDAACertificati();
    struct Field {
        const char* element;  // "language" for the element's attribute
        DataObj* column;
        DataObj* language = nullptr;  // the language of that child, when kept
    };
    void Fill(const CXMLNode& element, const std::vector<Field>& fields);
    // One child of an element, into the field of its name, if any.
    void FillChild(const CXMLNode& child, const std::vector<Field>& fields);
    void FillEach(const char* element, const std::vector<Field>& fields);
    void Assign(DataObj& column, const std::string& text, const char* element);
    void BadValue(const std::string& text, const char* element, const std::string& why);
    void CheckWidth(const DataObj& column, const char* element, int width);
    void MissingElement(const char* element, const std::string& where);
    bool HasElementsRead();
    void CheckHeaderCodes();
    void ShowBadValues();
    std::string ImportedValueProblem(const DataObj& column, const std::string& text) const;
    static std::string StoredValueProblem(const DataObj& column);

    // The export's records: each Set_ fills the working fields, its Write_ appends them to
    // the line under construction, and Write_FileFineRecord ends the line and writes it.
    void ResetExport();
    void Set_FileIdoc();
    void Write_FileIdoc();
    void Set_FileRecord_ParteComune(const char* type);
    void Write_FileRecord_ParteComune();
    void Set_FileRecord_J();
    void Write_FileRecord_J();
    void Set_FileRecord_Nota(const excisetables::TDAADettaglio& line);
    void Write_FileRecord_Nota(const excisetables::TDAADettaglio& line);
    void Write_FileRecord_Nota_Vuota();
    void Set_FileRecord_Q(const excisetables::TDAAMotiviInsoddisfazione& reason, int number);
    void Write_FileRecord_Q(const excisetables::TDAAMotiviInsoddisfazione& reason);
    void Write_FileRecord_Q_Vuoto();
    void Write_FileFineRecord();
    void CompletoRecord();
    // Appends the working fields, each followed by a TAB, and empties them.
    void WriteFields();
    bool EsitoSenzaRighe() const;
    bool ShowExportFailure(const std::string& message);
    // A field of the file: a text as it goes in (letters the file cannot hold warned about),
    // and the fixed-width forms, whose too-wide values stop the export.
    std::string Campo(const std::string& text, const char* record, const char* field);
    std::string Zero(const std::string& text, int width, const char* record, const char* field);
    std::string Blank(const std::string& text, int width, const char* record, const char* field);
    void TroppoLungo(const std::string& text, int width, const char* record, const char* field);

    std::unique_ptr<excisetables::TRTeleAcciseDefault> m_pTRDefault;
    std::unique_ptr<erp::TRCompany> m_pTRCompany;
    excisetables::TTeleAcciseDefault* m_pDefault = nullptr;
    erp::TCompany* m_pCompany = nullptr;

    std::array<excisetables::HKLLingue*, LINGUE_COUNT> m_Lingue{};
    excisetables::HKLDurata* m_pDurata = nullptr;
    excisetables::HKLGaranzia* m_pGaranzia = nullptr;
    excisetables::HKLStatiMembri* m_pStatiMembri = nullptr;
    excisetables::HKLPaesiTerzi* m_pPaesiTerzi = nullptr;
    excisetables::HKLGarante* m_pGarante = nullptr;
    excisetables::HKLModoTrasporto* m_pModoTrasporto = nullptr;
    excisetables::HKLUnitaTrasporto* m_pUnitaTrasporto = nullptr;
    excisetables::HKLImballi* m_pImballi = nullptr;
    excisetables::HKLCancellazione* m_pCancellazione = nullptr;
    excisetables::HKLProdottiAccisa* m_pProdottiAccisa = nullptr;
    excisetables::HKLUnitaMisura* m_pUnitaMisura = nullptr;
    excisetables::HKLMessaggi* m_pMessaggi = nullptr;
    excisetables::HKLDestinazione* m_pDestinazione = nullptr;
    excisetables::HKLOrganizzazione* m_pOrganizzazione = nullptr;
    excisetables::HKLOrigineSpedizione* m_pOrigineSpedizione = nullptr;
    excisetables::HKLCategorieVino* m_pCategorieVino = nullptr;
    excisetables::HKLZoneVino* m_pZoneVino = nullptr;
    excisetables::HKLTrattamenti* m_pTrattamenti = nullptr;
    excisetables::HKLEsitoRicezione* m_pEsitoRicezione = nullptr;
    excisetables::HKLCali* m_pCali = nullptr;
    excisetables::HKLMotivi* m_pMotivi = nullptr;
    int m_nHotLinks = 0;

    // While an import runs: the message and the path it came from; refusals go to the
    // message list, shown once at the end.
    const IE801Message* m_pMessage = nullptr;
    std::string m_FilePath;
    std::vector<std::string> m_BadValues;
    // The new e-AD holds a whole message: what is left is to complete it and save.
    bool m_bImported = false;
    // The file name given to the new e-AD, and the day's part of it: its number is provisional
    // and taken again under the save's write lock, unless the user typed another name.
    std::string m_NomeFileAssegnato;
    std::string m_PrefissoNomeFile;
    // The day's name `prefisso` followed by the number after the highest one stored.
    std::string ProssimoNomeFile(const std::string& prefisso) const;

    // While an export runs: the file, the line under construction and its working fields.
    std::unique_ptr<CLineFile> m_pFile;
    std::string m_ExportPath;
    std::string m_Line;
    std::vector<std::string> m_Fields;
    int m_nRecord = 1;
    int m_nRecordK = 0;
    int m_nMotivi = 0;
    std::vector<std::string> m_Troppo;  // values wider than their field: no file
    std::vector<std::string> m_Avvisi;  // letters written "?"
};

}  // namespace exciseforms
