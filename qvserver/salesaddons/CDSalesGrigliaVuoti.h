#pragma once
// The empties grid of the host's sales documents (delivery notes, invoices, receipts, returns,
// credit notes and their empties-only variants): the rows rebuilt from the document lines and
// the document's keys and storage handed to the base. Each other concern has its own part,
// which the members below hand over to: the line calculations, the customer's empties stock,
// the deposits, the carry-over across invoicing, the window, and the save (whose road
// SalesGridSave.h writes down).
#include <filesystem>
#include <initializer_list>
#include <string>

#include "qvserver/components/CDGrigliaVuoti.h"
#include "qvserver/components/GridLineCalculations.h"
#include "qvserver/components/LineColumns.h"
#include "qvserver/components/SaleDocGridData.h"
#include "qvserver/salesaddons/CustomerEmptiesStock.h"
#include "qvserver/salesaddons/SalesCarryOver.h"
#include "qvserver/salesaddons/SalesDeposits.h"
#include "qvserver/salesaddons/SalesGridInterface.h"
#include "qvserver/salesaddons/SalesGridSave.h"
#include "qvserver/salesaddons/SalesLineCalculations.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

namespace erp {
class DBTSaleDocDetail;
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
class DBTObject;
class SqlTable;

namespace hubsaleshooks {

// Commands the grid answers besides the line controls' value changes.
constexpr UINT ID_MOV_MAG_CONSEGNA_VUOTI = 28133;
constexpr UINT ID_MOV_MAG_RESO_VUOTI = 28134;
constexpr UINT ID_CONTROLLO_PREZZO = hubparts::ID_CONTROLLO_PREZZO;
constexpr UINT ID_CONTROLLO_DISCOUNT = hubparts::ID_CONTROLLO_DISCOUNT;
constexpr UINT ID_GENERA_RIGHE_VUOTI = 28141;
constexpr UINT ID_RECALCULATE_ACCISA = 35235;
constexpr UINT ID_CONTROLLO_SPESE_INCASSO = 42018;
constexpr UINT ID_SEDE_CHANGED = 35402;
constexpr UINT IDC_LINE_PALLET = hubparts::IDC_LINE_PALLET;
constexpr UINT IDC_LINE_PALLET_NO = hubparts::IDC_LINE_PALLET_NO;
constexpr UINT IDC_LINE_PALLET_AUTO = hubparts::IDC_LINE_PALLET_AUTO;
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
    bool OnBeforeOkTransaction() override { return m_Save.OnBeforeOkTransaction(); }
    bool OnOkTransaction() override {
        if (!m_Save.OnOkTransaction()) return false;
        m_Lines.RecordExciseActs();
        return CDGrigliaVuoti::OnOkTransaction();
    }
    bool OnPrepareAuxData() override;
    // What a save adds is the save's own: a value typed on such a line is refused, naming it.
    bool OnValueTyped(CParsedCtrl*, DataObj* value) override {
        return m_Deposits.TakesTypedValue(value) && m_Lines.TakesTypedValue(value);
    }
    bool OnExtraNewTransaction() override { return m_Save.OnExtraNewTransaction(); }
    bool OnExtraEditTransaction() override { return m_Save.OnExtraEditTransaction(); }
    bool OnExtraDeleteTransaction() override { return m_Save.OnExtraDeleteTransaction(); }

    // The empties tab, the customer buttons, the line columns and the summarised check box.
    void Customize() override { m_Interface.Customize(); }
    void CustomizeBodyEdit(CBodyEdit* bodyEdit) override {
        m_Interface.CustomizeBodyEdit(bodyEdit);
    }
    void OnBuildDataControlLinks(CAbstractFormView* view) override {
        m_Interface.OnBuildDataControlLinks(view);
    }
    using hubparts::CDGrigliaVuoti::OnBuildDataControlLinks;
    // A document already summarised into an invoice keeps its grid as it is.
    void OnDisableControlsForEdit() override { m_Interface.OnDisableControlsForEdit(); }
    void OnGoInBrowseMode() override;
    // Leaves the empties tab for the lines tab.
    void CheckTabbedActive() { m_Interface.CheckTabbedActive(); }
    // The empties-only delivery note and return list, find and read only their own
    // documents: the host's header block is narrowed as the browser and the find are.
    void OnModifyDBTDefineQuery(DBTObject* dbt, SqlTable* table) override;
    void OnModifyDBTPrepareQuery(DBTObject* dbt, SqlTable* table) override;
    void OnPrepareBrowser(SqlTable* table) override { m_Interface.ApplyBrowseFilters(table); }
    void OnPrepareFindQuery(SqlTable* table) override { m_Interface.ApplyBrowseFilters(table); }
    // The sale invoice's report gets the earliest date of the documents it was made from.
    bool OnRunReport(CWoormInfo* info) override { return m_Interface.OnRunReport(info); }

    // The PDF copy of a printed sale invoice under the parameters' folder, one folder per year.
    void DoPrintReportPDF(erp::DSaleDoc* document) { m_Interface.DoPrintReportPDF(document); }
    // Where the copy goes: empty when there is no folder or no name can be made of the data.
    static std::filesystem::path PercorsoCopiaPDF(const DataStr& folder, const DataDate& date,
                                                  const std::string& docType,
                                                  const DataStr& docNumber) {
        return SalesGridInterface::PercorsoCopiaPDF(folder, date, docType, docNumber);
    }

    // Rebuild of the rows from the document lines: 1 done, 0 refused (the document is
    // already summarised into an invoice). Every line is looked at; only those changed since
    // the last rebuild are worked out again.
    int GeneraRigheVuoti() override;
    // The same after the user changed `line` (null: added, removed or moved lines): only that
    // line, and the lines added since, are worked out again.
    int RebuildForLine(SqlRecord* line) override;
    // The rebuild that includes every line in turn into the rows: that of a grid whose rows
    // are divided by the document they refer to, and the measure the others answer to.
    int RebuildLineByLine();
    void CalcolaQtaVuoti() override { m_Lines.CalcolaQtaVuoti(); }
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
    int AlmenoUnVuoto() { return m_Save.AlmenoUnVuoto(); }
    // The row's totals into (out of, with the subtract flag) the customer's empties stock.
    void RiempiQtaVuoti(hubtables::TGrigliaVuotiDetail* row, int subtract) {
        m_Stock.RiempiQtaVuoti(row, subtract);
    }
    void RiempiVuotiTmp(int subtract) { m_Stock.RiempiVuotiTmp(subtract); }
    // After a change of customer: the deposit lines take their item's description again.
    void RefreshRows() { m_Lines.RefreshRows(); }

    // Save checks: the deposit line (true when the document's deposit lines were brought up
    // to date), the stamp duty on the deposit total, collection charges of negative
    // documents, the customer's stock rows and the returns above his stock (the message,
    // empty when none).
    bool AggiungiCauzioni() { return m_Deposits.AggiungiCauzioni(); }
    void AggiungiBolloCauzioni() { m_Deposits.AggiungiBolloCauzioni(); }
    bool ControlloSpeseIncasso() { return m_Deposits.ControlloSpeseIncasso(); }
    void OnControlloSpeseIncasso() { m_Deposits.ControlloSpeseIncasso(); }
    bool ControlloMagazzinoVuoti() { return m_Stock.ControlloMagazzinoVuoti(); }
    DataStr ControllaGiacenze() { return m_Stock.ControllaGiacenze(); }
    bool MessaggioCauzioni() { return m_Deposits.MessaggioCauzioni(); }
    DataStr RecuperaOffSetCauzioni() { return m_Deposits.RecuperaOffSetCauzioni(); }

    // Postings after the save.
    bool CercaVuotiPerdere() { return m_Save.CercaVuotiPerdere(); }
    void AggiornaVuotiTmp(int subtract) { m_Stock.AggiornaVuotiTmp(subtract); }
    UpdateMngVuoti* GetUpdateMngVuoti() const;
    // Whether this save moves the grid's quantities into the customer's empties stock (its
    // "Movimenti Vuoti" operation is ticked): a document that posts no empties, such as an
    // invoice of notes that posted theirs, moves nothing.
    bool MovesCustomerStock() const;
    bool IsAggiornamentoVuotiTmp() const { return m_bAggiornamentoVuotiTmp; }
    CAbstractFormDoc* GetCallerDoc() const { return m_pCallerDoc; }
    // The parts the posting operation works with.
    SalesGridSave& GetSave() { return m_Save; }
    CustomerEmptiesStock& GetStock() { return m_Stock; }
    // Whether the document has at least one empties row to post, as the operations last saw.
    bool HasEmptiesToPost() const { return m_bAlmenoUnVuoto; }
    void SetEmptiesToPost(bool any) { m_bAlmenoUnVuoto = any; }

    // Line calculations; a null line does nothing.
    void CalcolaQtaVuoti(erp::TSaleDocDetail* line, int detailFlag) {
        m_Lines.CalcolaQtaVuoti(line, detailFlag);
    }
    void PreparaLinePerGestioneVuoti(erp::TSaleDocDetail* line) {
        m_Lines.PreparaLinePerGestioneVuoti(line);
    }
    void PreparaLinePerGestioneVuoti() { m_Lines.PreparaLinePerGestioneVuoti(); }
    void DoQuantity(erp::TSaleDocDetail* line) { m_Lines.DoQuantity(line); }
    void DoNrPedane(erp::TSaleDocDetail* line) { m_Lines.DoNrPedane(line); }
    void DoCodicePedana(erp::TSaleDocDetail* line) { m_Lines.DoCodicePedana(line); }
    void DoItem(erp::TSaleDocDetail* line) { m_Lines.DoItem(line); }
    void DoUnitValue(erp::TSaleDocDetail* line, int fromValueChange) {
        m_Lines.DoUnitValue(line, fromValueChange);
    }
    void CaricaDatiAccisa(erp::TSaleDocDetail* line) { m_Lines.CaricaDatiAccisa(line); }
    void RicalcolaAccisa(int copyFromReference) { m_Lines.RicalcolaAccisa(copyFromReference); }
    void ReCalculateLine() { m_Lines.ReCalculateLine(); }
    void DoOpenMovMag(const DataLng& entryId) { m_Interface.DoOpenMovMag(entryId); }

    // Named events of the excise.
    void OnCalculateCustomAccisa(erp::TSaleDocDetail* line) { m_Lines.DoUnitValue(line, 1); }
    void OnCaricaDatiAccisa(erp::TSaleDocDetail* line) { m_Lines.CaricaDatiAccisa(line); }

    // Set by the sale-orders fulfilment hook on the documents its batch makes.
    void SetFromFulfilment(int fromFulfilment) { m_nFromFulfilment = fromFulfilment; }
    int GetFromFulfilment() const { return m_nFromFulfilment; }
    const DataStr& GetLoanDeliveryReason() const { return m_Interface.LoanDeliveryReason(); }
    const DataStr& GetLoanReturnReason() const { return m_Interface.LoanReturnReason(); }
    const DataStr& GetLoanSellReason() const { return m_Interface.LoanSellReason(); }
    const DataStr& GetLoanInventoryReason() const { return m_Interface.LoanInventoryReason(); }
    hubparts::RegistrazioneMagazzinoVuoti* GetRegistrazioneVuoti() const {
        return m_pRegistrazioneVuoti.get();
    }
    int GetRigheGenerate() const { return m_bRigheGenerate; }

    // Handlers of the line controls and commands.
    void OnItemChanged() { m_Lines.OnItemChanged(); }
    // A new return from customer takes the reason-derived flag (ToBeInvoiced) of `reason`
    // (none: cleared); other documents and modes are left alone.
    void DoEntryReasonHeadData(const erp::TInventoryReasons* reason) {
        m_Lines.DoEntryReasonHeadData(reason);
    }
    void OnInvRsnChanged() { m_Lines.OnInvRsnChanged(); }
    void OnQuantityChanged(bool typed) { m_Lines.OnQuantityChanged(typed); }
    void OnUnitValueChanged() { m_Lines.OnUnitValueChanged(); }
    void OnDiscountChanged() { m_Lines.OnDiscountChanged(); }
    void OnControlloPrezzo() { m_Lines.OnControlloPrezzo(); }
    void OnControlloDiscount() { m_Lines.OnControlloDiscount(); }
    void OnPedaneAutoChanged() { m_Lines.OnPedaneAutoChanged(); }
    void OnNrPedaneChanged() { m_Lines.OnNrPedaneChanged(); }
    void OnCodicePedanaChanged() { m_Lines.OnCodicePedanaChanged(); }
    void OnRecalculateAccisa() { m_Lines.RicalcolaAccisa(0); }
    void OnOpenMovMagConsegnaVuoti() { m_Interface.OnOpenMovMagConsegnaVuoti(); }
    void OnOpenMovMagResoClientiVuoti() { m_Interface.OnOpenMovMagResoClientiVuoti(); }

    // Import recalculations. A loader names the document it loaded from before it sends the
    // command; without it the documents the lines refer to are the sources.
    void SetImportSource(const DataLng& documentId, const DataEnum& docType) {
        m_CarryOver.SetImportSource(documentId, docType);
    }
    void RicalcoloPerImportazioneFatture();
    void RicalcoloPerImportazioneOrdine();
    void RicalcoloPerReturnCustomer();
    void RicalcoloPerImportBolle();
    void RicalcoloPerImportazioneRFC();
    void RicalcoloPerImportazioneFTPOrdine();

    bool OnOkDelete() override;

protected:
    // Carry-over from the delivery documents an invoice or credit note collects.
    bool VuotiInFattura() { return m_CarryOver.VuotiInFattura(); }
    bool VuotiInBolla(const DataLng& documentId, bool returnsOnly) {
        return m_CarryOver.VuotiInBolla(documentId, returnsOnly);
    }
    void RiportaResiInFattura(const DataLng& documentId, bool returnsOnly) {
        m_CarryOver.RiportaResiInFattura(documentId, returnsOnly);
    }
    void RiportaManualiInFattura(const DataLng& documentId, bool returnsOnly) {
        m_CarryOver.RiportaManualiInFattura(documentId, returnsOnly);
    }
    void RiportaVuotiCollegati() { m_CarryOver.RiportaVuotiCollegati(); }
    // Release of the collected rows and returns when the invoice or credit note goes.
    void DeleteCrossDeferredInvoice() { m_CarryOver.DeleteCrossDeferredInvoice(); }
    bool UpdateFlagInvoiced(const DataLng& documentId) {
        return m_CarryOver.UpdateFlagInvoiced(documentId);
    }
    bool DeleteFlagInvoiced(const DataLng& documentId) {
        return m_CarryOver.DeleteFlagInvoiced(documentId);
    }
    using hubparts::CDGrigliaVuoti::RiportaVuotiManuali;
    void RiportaVuotiManuali(int kind) { m_CarryOver.RiportaVuotiManuali(kind); }
    void RiportaResiDaImportazione(int kind, const DataEnum& sourceType, const DataLng& sourceId) {
        m_CarryOver.RiportaResiDaImportazione(kind, sourceType, sourceId);
    }

private:
    // The grid's parts work on its state and on the base's as the grid itself would.
    friend class CustomerEmptiesStock;
    friend class SalesCarryOver;
    friend class SalesDeposits;
    friend class SalesGridInterface;
    friend class SalesGridSave;
    friend class SalesLineCalculations;

    erp::DSaleDoc* GetSaleDoc() const;
    erp::TSaleDoc* GetHeader() const;
    hubparts::SaleDocGridData Data() const { return hubparts::SaleDocGridData(GetSaleDoc()); }
    erp::DBTSaleDocDetail* GetLinesDBT() const;
    erp::TSaleDocDetail* GetCurrentLine() const;
    static hubtables::TSaleDocDetailAddOn* AddOnOf(erp::TSaleDocDetail* line);
    bool IsEditMode() const;
    bool IsDocType(std::initializer_list<DWORD> types) const;
    bool HasRow(bool delivered);
    void RicalcoloPerImportazione(int kind, bool matches);
    enum class RebuildKind { LineByLine, EveryLine, EditedLine };
    int Rebuild(RebuildKind kind, SqlRecord* edited);

    CAbstractFormDoc* m_pSaleDocument = nullptr;
    // The host document as a sales document, asked for at every step of a line's edit.
    mutable const CAbstractFormDoc* m_pCastFrom = nullptr;
    mutable erp::DSaleDoc* m_pCastSaleDoc = nullptr;
    mutable erp::DBTSaleDocDetail* m_pCastLines = nullptr;
    mutable erp::TSaleDoc* m_pCastHeader = nullptr;
    int m_nFromFulfilment = 0;
    bool m_bImporting = false;
    SalesLineCalculations m_Lines{*this};
    CustomerEmptiesStock m_Stock{*this};
    SalesDeposits m_Deposits{*this};
    SalesCarryOver m_CarryOver{*this};
    SalesGridInterface m_Interface{*this};
    SalesGridSave m_Save{*this};
};

}  // namespace hubsaleshooks
