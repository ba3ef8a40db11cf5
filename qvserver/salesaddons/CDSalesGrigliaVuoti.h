#pragma once
// The empties grid of the host's sales documents (delivery notes, invoices, receipts, returns,
// credit notes and their empties-only variants): the rows rebuilt from the document lines,
// the document's keys and storage handed to the base, the customer's empties stock, and the
// line calculations (packs, pallets, excise, profitability) run as the user edits the lines.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "qvserver/components/CDGrigliaVuoti.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/TableReader.h"

namespace erp {
class DSaleDoc;
class TInventoryReasons;
class TSaleDoc;
class TSaleDocDetail;
class TUItemsStorageQty;
}  // namespace erp
namespace hubtables {
class TSaleDocDetailAddOn;
}
class CBodyEdit;
class CWoormInfo;
class SqlTable;

namespace hubsaleshooks {

class CDScadenze;

// Commands the grid answers besides the line controls' value changes.
constexpr UINT ID_MOV_MAG_CONSEGNA_VUOTI = 28133;
constexpr UINT ID_MOV_MAG_RESO_VUOTI = 28134;
constexpr UINT ID_CONTROLLO_PREZZO = 28138;
constexpr UINT ID_CONTROLLO_DISCOUNT = 28139;
constexpr UINT ID_GENERA_RIGHE_VUOTI = 28141;
constexpr UINT ID_RECALCULATE_ACCISA = 35235;
constexpr UINT ID_CONTROLLO_SPESE_INCASSO = 42018;
constexpr UINT ID_SEDE_CHANGED = 35402;
constexpr UINT IDC_LINE_PALLET = 41207;
constexpr UINT IDC_LINE_PALLET_NO = 41208;
constexpr UINT IDC_LINE_PALLET_AUTO = 41209;
constexpr UINT IDC_SALE_DOC_TAB_MANAGER = 16582;
constexpr UINT IDC_RIEPILOGATO = 41218;

// Sent by the loaders to the document they filled.
constexpr UINT ID_RICALCOLO_IMPORT_ORDINE = 41996;
constexpr UINT ID_RICALCOLO_RETURN_CUSTOMER = 28140;
constexpr UINT ID_RICALCOLO_IMPORT_BOLLE = 28142;
constexpr UINT ID_RICALCOLO_IMPORT_FTP_ORDINE = 28143;
constexpr UINT ID_RICALCOLO_IMPORT_FATTURE = 28144;
constexpr UINT ID_RICALCOLO_IMPORT_RFC = 28145;

// What a document was loaded from (the grid's `SeldocumentType`).
enum SelDocumentKind : int {
    SEL_FATTURA_IN_NOTA_CREDITO = 0,
    SEL_ORDINE = 1,
    SEL_BOLLA_IN_RESO = 2,
    SEL_BOLLE_IN_FATTURA = 3,
    SEL_RESI_IN_NOTA_CREDITO = 5,
};

class UpdateMngVuoti;

class TB_EXPORT CDSalesGrigliaVuoti : public hubparts::CDGrigliaVuoti {
    DECLARE_DYNCREATE(CDSalesGrigliaVuoti)
public:
    CDSalesGrigliaVuoti();
    ~CDSalesGrigliaVuoti() override;

    bool OnOkEdit() override { return true; }
    bool OnAttachData() override;
    bool OnBeforeOkTransaction() override;
    bool OnOkTransaction() override;
    bool OnPrepareAuxData() override;
    bool OnExtraNewTransaction() override;
    bool OnExtraEditTransaction() override;
    bool OnExtraDeleteTransaction() override;

    // The empties tab, the customer buttons, the line columns and the summarised check box.
    void Customize() override;
    void CustomizeBodyEdit(CBodyEdit* bodyEdit) override;
    void OnBuildDataControlLinks(CAbstractFormView* view) override;
    using hubparts::CDGrigliaVuoti::OnBuildDataControlLinks;
    // A document already summarised into an invoice keeps its grid as it is.
    void OnDisableControlsForEdit() override;
    void OnGoInBrowseMode() override;
    // Leaves the empties tab for the lines tab.
    void CheckTabbedActive();
    // The empties-only delivery note and return list only their own documents.
    void OnPrepareBrowser(SqlTable* table) override;
    void OnPrepareFindQuery(SqlTable* table) override;
    // The sale invoice's report gets the earliest date of the documents it was made from.
    bool OnRunReport(CWoormInfo* info) override;

    // The PDF copy of a printed sale invoice under the parameters' folder, one folder per year.
    void DoPrintReportPDF(erp::DSaleDoc* document);
    // Where the copy goes: empty when there is no folder or no name can be made of the data.
    static std::filesystem::path PercorsoCopiaPDF(const DataStr& folder, const DataDate& date,
                                                  const std::string& docType,
                                                  const DataStr& docNumber);

    // Rebuild of the rows from the document lines: 1 done, 0 refused (the document is
    // already summarised into an invoice).
    int GeneraRigheVuoti() override;
    void CalcolaQtaVuoti() override;
    DataStr RitornaCustomer() override;
    DataLng RitornaDocument_Id() override;
    DataEnum RitornaDocType() override;
    DataDate RitornaDocDate() override;
    DataStr RitornaDocNumber() override;
    DataStr RitornaTransporter() override;
    DataStr RitornaStorageVuoti() override;

    void OnGeneraRigheVuoti();
    // The storage of the empties postings follows the ship-to branch; also called on
    // documents filled without a window.
    void DoSedeChanged();
    void OnSedeChanged();
    int CercaVuotiConsegnati();
    int CercaVuotiResi();
    int AlmenoUnVuoto();
    // The row's totals into (out of, with the subtract flag) the customer's empties stock.
    void RiempiQtaVuoti(hubtables::TGrigliaVuotiDetail* row, int subtract);
    void RiempiVuotiTmp(int subtract);
    // After a change of customer: the deposit lines take their item's description again.
    void RefreshRows();

    // Save checks: the deposit line (true when the document's deposit lines were brought up
    // to date), the stamp duty on the deposit total, collection charges of negative
    // documents, the customer's stock rows and the returns above his stock (the message,
    // empty when none).
    bool AggiungiCauzioni();
    void AggiungiBolloCauzioni();
    bool ControlloSpeseIncasso();
    void OnControlloSpeseIncasso();
    bool ControlloMagazzinoVuoti();
    DataStr ControllaGiacenze();
    bool MessaggioCauzioni();
    DataStr RecuperaOffSetCauzioni();

    // Postings after the save.
    bool CercaVuotiPerdere();
    void AggiornaVuotiTmp(int subtract);
    UpdateMngVuoti* GetUpdateMngVuoti() const;
    bool IsAggiornamentoVuotiTmp() const { return m_bAggiornamentoVuotiTmp; }
    CAbstractFormDoc* GetCallerDoc() const { return m_pCallerDoc; }

    // Line calculations; a null line does nothing.
    void CalcolaQtaVuoti(erp::TSaleDocDetail* line, int detailFlag);
    void PreparaLinePerGestioneVuoti(erp::TSaleDocDetail* line);
    void PreparaLinePerGestioneVuoti();
    void DoQuantity(erp::TSaleDocDetail* line);
    void DoNrPedane(erp::TSaleDocDetail* line);
    void DoCodicePedana(erp::TSaleDocDetail* line);
    void DoItem(erp::TSaleDocDetail* line);
    void DoUnitValue(erp::TSaleDocDetail* line, int fromValueChange);
    void CaricaDatiAccisa(erp::TSaleDocDetail* line);
    void RicalcolaAccisa(int copyFromReference);
    void ReCalculateLine();
    void DoOpenMovMag(const DataLng& entryId);

    // Named events of the excise.
    void OnCalculateCustomAccisa(erp::TSaleDocDetail* line);
    void OnCaricaDatiAccisa(erp::TSaleDocDetail* line);

    // Set by the sale-orders fulfilment hook on the documents its batch makes.
    void SetFromFulfilment(int fromFulfilment) { m_nFromFulfilment = fromFulfilment; }
    int GetFromFulfilment() const { return m_nFromFulfilment; }
    const DataStr& GetLoanDeliveryReason() const { return m_LoanDeliveryReason; }
    const DataStr& GetLoanReturnReason() const { return m_LoanReturnReason; }
    const DataStr& GetLoanSellReason() const { return m_LoanSellReason; }
    const DataStr& GetLoanInventoryReason() const { return m_LoanInventoryReason; }
    hubparts::RegistrazioneMagazzinoVuoti* GetRegistrazioneVuoti() const {
        return m_pRegistrazioneVuoti;
    }
    int GetRigheGenerate() const { return m_bRigheGenerate; }

    // Handlers of the line controls and commands.
    void OnItemChanged();
    // A new return from customer takes the reason-derived flag (ToBeInvoiced) of `reason`
    // (none: cleared); other documents and modes are left alone.
    void DoEntryReasonHeadData(const erp::TInventoryReasons* reason);
    void OnInvRsnChanged();
    void OnQuantityChanged();
    void OnUnitValueChanged();
    void OnDiscountChanged();
    void OnControlloPrezzo();
    void OnControlloDiscount();
    void OnPedaneAutoChanged();
    void OnNrPedaneChanged();
    void OnCodicePedanaChanged();
    void OnRecalculateAccisa();
    void OnOpenMovMagConsegnaVuoti();
    void OnOpenMovMagResoClientiVuoti();

    // Import recalculations. A loader names the document it loaded from before it sends the
    // command; without it the documents the lines refer to are the sources.
    void SetImportSource(const DataLng& documentId, const DataEnum& docType);
    void RicalcoloPerImportazioneFatture();
    void RicalcoloPerImportazioneOrdine();
    void RicalcoloPerReturnCustomer();
    void RicalcoloPerImportBolle();
    void RicalcoloPerImportazioneRFC();
    void RicalcoloPerImportazioneFTPOrdine();

    bool OnOkDelete() override;

protected:
    // Carry-over from the delivery documents an invoice or credit note collects.
    bool VuotiInFattura();
    bool VuotiInBolla(const DataLng& documentId, bool returnsOnly);
    void RiportaResiInFattura(const DataLng& documentId, bool returnsOnly);
    void RiportaManualiInFattura(const DataLng& documentId, bool returnsOnly);
    void RiportaVuotiCollegati();
    // Release of the collected rows and returns when the invoice or credit note goes.
    void DeleteCrossDeferredInvoice();
    bool UpdateFlagInvoiced(const DataLng& documentId);
    bool DeleteFlagInvoiced(const DataLng& documentId);
    using hubparts::CDGrigliaVuoti::RiportaVuotiManuali;
    void RiportaVuotiManuali(int kind);
    void RiportaResiDaImportazione(int kind, const DataEnum& sourceType, const DataLng& sourceId);

private:
    friend class UpdateMngVuoti;

    // What one write of the customer's stock moved, so that it can be taken out exactly.
    struct StockMove {
        int year;
        int period;
        DataStr item;
        DataStr storage;
        DataStr customer;
        double delivered;
        double returned;
    };

    erp::DSaleDoc* GetSaleDoc() const;
    erp::TSaleDoc* GetHeader() const;
    erp::TSaleDocDetail* GetCurrentLine() const;
    static hubtables::TSaleDocDetailAddOn* AddOnOf(erp::TSaleDocDetail* line);
    bool IsDepositItem(const DataStr& item);
    void AggiornaPesiVolumi(erp::TSaleDocDetail& line, bool totalsAlways);
    bool IsLotManaged(const erp::TSaleDocDetail& line);
    CDScadenze* GetScadenze() const;
    void AggiornaScadenze();
    void ApplyHeaderReason();
    void RicalcoloLotto(erp::TSaleDocDetail& line);
    void RestoreFromItem(erp::TSaleDocDetail& line);
    bool HasRow(bool delivered);
    void SwitchReports();
    void ReadLoanReasons();
    void RecalculateLine(erp::TSaleDocDetail* line);
    void RefreshTotals();
    // The excise amount of the line as its price list says, profitability on the sale price.
    void ApplyExcise(erp::TSaleDocDetail& line);
    // The customer's typical price or discount of the line's item, asked before it is written.
    void ControlloTipico(bool price);
    void OpenMovMag(const DataLng& entryId, const char* missing);
    // The excise columns of the sales line the line was made from.
    void CopyExciseFromReference(erp::TSaleDocDetail& line);

    // The host's flags, as the stand-in host has them: a document is issued by its save (its
    // number is final then), and it moves goods when it carries an inventory reason.
    bool IsIssued() const;
    bool IsIssueNow() const { return true; }
    bool MovesInventory() const;
    bool IsEditMode() const;
    bool IsDocType(std::initializer_list<DWORD> types) const;
    bool IsDepositDisabledCustomer();
    bool IsDepositLine(const erp::TSaleDocDetail& line) const;
    void CancellaRigheCauzioni();
    void RiscriviRigaCauzioni(erp::TSaleDocDetail& line, double amount);
    bool AppendiRigheCauzioni(double amount);
    // The deposit total passes the credit or debit limits: the stamp duty is due.
    bool IsBolloDovuto(double amount);
    void RefreshFromFulfilment();
    void MostraGiacenze(const DataStr& text, bool refuse);
    // The stock row of the container for the customer in the current period; its key is
    // filled when not found.
    TableReader::FindResult FindStock(erp::TUItemsStorageQty& stock, const DataStr& container,
                                      bool lock);
    void MoveStock(const StockMove& move);
    void UndoProvisionalStock();
    // The step in a savepoint of the open transaction, released when it went through.
    bool InSavepoint(const std::function<bool()>& step);
    // The extra step's own transaction around `step`; `failure` is said when it fails.
    bool InExtraTransaction(const std::function<bool()>& step, const char* failure);
    void ClearUnissuedNumber();
    // Declares, binds and sets the filters of the empties-only documents on a query of the
    // sales documents.
    void ApplyBrowseFilters(SqlTable* table);
    void AnswerPrintRequest();
    bool ExtraEditPostings();

    // A stored row of another document, by its key.
    struct SourceRow {
        std::int32_t documentId;
        DWORD docType;
        int line;
        bool operator==(const SourceRow&) const = default;
    };
    struct SourceDocument {
        DataLng id;
        DataEnum type;
    };
    // The other documents the lines were made from, in the order of their first line.
    std::vector<SourceDocument> DocumentiCollegati() const;
    // The stored rows of a collected document, of its delivery types or returns only.
    void QueryCollected(SqlTable& table, hubtables::TGrigliaVuotiDetail& rec,
                        const DataLng& documentId, bool returnsOnly, std::optional<bool> automatic);
    hubtables::TGrigliaVuotiDetail* FindAutomaticRow(const hubtables::TGrigliaVuotiDetail& source);
    bool IsCarried(const hubtables::TGrigliaVuotiDetail& source) const;
    void Carried(const hubtables::TGrigliaVuotiDetail& source);
    // Inside the save's transaction: a refused save marks nothing.
    bool ScriviFlagInvoiced();
    bool SetHeaderInvoiced(const DataLng& documentId, bool invoiced);
    void ResetInvoiced(const DataLng& documentId, bool returnsOnly);
    std::vector<SourceDocument> ImportSources(int kind) const;
    void RicalcoloPerImportazione(int kind, bool matches);

    CAbstractFormDoc* m_pSaleDocument = nullptr;
    int m_nFromFulfilment = 0;
    DataStr m_LoanDeliveryReason;
    DataStr m_LoanReturnReason;
    DataStr m_LoanSellReason;
    DataStr m_LoanInventoryReason;
    // What the save's provisional update of the customer's stock moved.
    std::vector<StockMove> m_ProvisionalStock;
    bool m_bRecordStock = false;
    // Whether the document's stamp charges hold the deposit's stamp duty; unknown until the
    // first save check of the record, which takes it from the stored grid.
    std::optional<bool> m_bBolloCauzioni;
    // Rows of other documents carried into this one, marked `Invoiced` when the save commits.
    std::vector<SourceRow> m_CarriedRows;
    std::optional<SourceDocument> m_ImportSource;
    bool m_bImporting = false;
};

}  // namespace hubsaleshooks
