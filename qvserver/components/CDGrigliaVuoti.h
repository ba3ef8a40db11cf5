#pragma once
// The empties grid of a sales-side document: per container, what the document delivers to
// the customer and takes back, with the deposit and market-list values and amounts. The
// base knows nothing of the host document's records: a derived grid gives it the
// customer, the document's keys and storage, and rebuilds the rows from the document lines
// with the protected members below.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "qvserver/components/GridTypedValues.h"
#include "qvserver/components/TypedItemLine.h"
#include "qvserver/components/VuotiManualiArray.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataPerc.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

class CAbstractFormDoc;
class CUpdateMngObject;
class DBTSlaveBuffered;
class SqlRecord;
class SqlTable;

namespace erp {
class HKLCustSupp;
class HKLInventoryReasons;
class TUItemCustomers;
}  // namespace erp

namespace hubtables {
class HKLItemPallets;
class HKLVuoti;
class TCalicoreDefault;
class TGrigliaVuoti;
class TGrigliaVuotiDetail;
class TRCalicoreDefault;
class TRVuoti;
}  // namespace hubtables

namespace hubparts {

class DBTRigheVuoti;
class CRapportoVuoti;
class EmptiesLookups;
class GridLineCalculations;
class DBTTestaVuoti;
class RegistrazioneMagazzinoVuoti;
class SalesGridRebuild;
struct GridInclude;
struct GridLine;

// Command and control ids the grid answers.
constexpr UINT IDC_GRIGLIA_VUOTI = 41184;
constexpr UINT IDC_VUOTI_EMPTY = 41185;
constexpr UINT IDC_VUOTI_DEPOSIT_VALUE = 41188;
constexpr UINT IDC_VUOTI_MARKET_VALUE = 41189;
constexpr UINT IDC_VUOTI_DEPOSIT_AMOUNT = 41190;
constexpr UINT IDC_VUOTI_MARKET_AMOUNT = 41191;
constexpr UINT IDC_VUOTI_IS_DEPOSIT = 41200;
constexpr UINT IDC_VUOTI_IS_ONE_WAY = 41201;
constexpr UINT IDC_VUOTI_MANUAL_DELIVERED = 41219;
constexpr UINT IDC_VUOTI_MANUAL_RETURNED = 41220;
constexpr UINT IDC_SALES_LINES_GRID = 41969;
constexpr UINT IDC_ORDER_LINES_GRID = 14950;
constexpr UINT IDC_QUOTA_LINES_GRID = 40257;
constexpr UINT ID_PEDANE_MESSAGE = 28136;
constexpr UINT ID_DATI_CLIENTE = 28146;
constexpr UINT ID_ESTRATTO_CONTO_CLIENTE = 28147;

// The document types a grid keys its rows with besides the sales documents' (tag 52).
constexpr DWORD VUOTI_DOCTYPE_SALE_ORDER = 6684673;
constexpr DWORD VUOTI_DOCTYPE_CUST_QUOTA = 6684675;

class TB_EXPORT CDGrigliaVuoti : public CClientDoc {
    DECLARE_DYNAMIC(CDGrigliaVuoti)
public:
    CDGrigliaVuoti();
    ~CDGrigliaVuoti() override;

    // The documents that take containers back: a credit note, a return from a customer.
    bool IsCreditNote() const;
    bool IsReturnDocument() const;

    CAbstractFormDoc* GetServerDocument() const { return m_pServerDocument; }
    hubtables::TGrigliaVuoti* GetTestaVuoti() const;
    // The rows' record: the prototype the grid's columns are bound to.
    hubtables::TGrigliaVuotiDetail* GetVuotiDetail() const;
    // Null when there is no such row.
    hubtables::TGrigliaVuotiDetail* GetVuotiDetail(int nRow) const;
    DBTRigheVuoti* GetDBTRigheVuoti() const { return m_pDBTRigheVuoti; }
    DBTTestaVuoti* GetDBTTestaVuoti() const { return m_pDBTTestaVuoti; }
    // The parameters row as read when the data were attached (and again by a save while its
    // rebuild flag reads false); null before.
    hubtables::TCalicoreDefault* GetParameters() const;
    hubtables::HKLVuoti* GetHKLVuoti() const { return m_pHKLVuoti; }
    // Whether the last rebuild asked of the derived grid went through.
    bool AreRigheGenerate() const { return m_bRigheGenerate != 0; }

    virtual DataStr RitornaCustomer() = 0;
    virtual DataLng RitornaDocument_Id() = 0;
    virtual DataEnum RitornaDocType() = 0;
    virtual DataDate RitornaDocDate() = 0;
    virtual DataStr RitornaDocNumber() = 0;
    virtual DataStr RitornaTransporter() = 0;
    virtual DataStr RitornaStorageVuoti() = 0;

    // Report functions on the document's saved grid, one row per call (1-based).
    DataBool RapportoVuoti(DataInt row, DataStr& container, DataQty& delivered, DataQty& returned,
                           DataQty& balance, DataMon& depositValue, DataMon& marketListValue);
    DataBool RapportoVuotiPlus(DataInt row, DataStr& container, DataStr& description,
                               DataQty& delivered, DataQty& returned, DataQty& balance,
                               DataMon& depositValue, DataMon& marketListValue);
    DataBool RapportoVuotiInStorageCustomer(DataInt row, DataStr& container, DataStr& description,
                                            DataQty& inventory, DataQty& delivered,
                                            DataQty& returned, DataQty& balance);
    DataBool RapportoVuotiConStorico(DataInt row, DataStr& container, DataStr& description,
                                     DataQty& inventory, DataQty& delivered, DataQty& returned,
                                     DataQty& docDelivered, DataQty& docReturned, DataQty& balance,
                                     DataMon& depositValue, DataMon& marketListValue);
    // The earliest date of the documents an invoice was made from; empty for other documents.
    DataDate RitornaDataRiferimento();
    DataBool DoPrintPDF();
    bool IsPrintPDF() const { return m_bPrintPDF; }

    bool OnOkDelete() override;
    bool OnOkNewRecord() override;
    bool OnBeforeOkTransaction() override;
    bool OnOkTransaction() override;
    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    void OnGoInBrowseMode() override;

protected:
    // The line calculations work on the grid as a derived grid would.
    friend class GridLineCalculations;
    // The rebuild through the ledger writes the rows as the rebuild line by line would.
    friend class SalesGridRebuild;

    // True when the rows were rebuilt, false when the document may not be rebuilt now.
    virtual int GeneraRigheVuoti() = 0;
    // The same after the user changed `line` (null: added, removed or moved lines): a grid
    // that keeps what each line brings works out that line alone.
    virtual int RebuildForLine(SqlRecord* /*line*/) { return GeneraRigheVuoti(); }
    // The container quantities of the document's lines.
    virtual void CalcolaQtaVuoti() = 0;

    // Rebuild of the rows.
    int CanDoRigheVuoti(int flag);
    void CancellaRigheVuoti();
    // What the user typed on the rows, kept for the rows built again (CancellaRigheVuoti
    // keeps it, then deletes the rows).
    void KeepManualValues();
    hubtables::TGrigliaVuotiDetail* CaricaVuoto(DataStr code, DataLng refDocId, DataInt refLine);
    void CaricaInfoTipicheVuoto(hubtables::TGrigliaVuotiDetail* row, DataStr code);
    int NotVuoto(DataStr& code);
    void RiempiArrayVuotiManuali(hubtables::TGrigliaVuotiDetail* row);
    // Whether a row typed by hand holds the deposit, and the market-list value, of its master
    // data (not typed).
    static void HoldsMasterValues(const hubtables::TGrigliaVuotiDetail& row, bool& deposit,
                                  bool& marketList);
    // The values a person typed on the rows kept by hand: read from the acts recorded on them,
    // recorded by the save (in its transaction, once the document has its id).
    void ReadTypedValues();
    bool RecordTypedValues();
    std::vector<GridTypedValues::Row> TypedMarks();
    void RiportaVuotiManuali(hubtables::TGrigliaVuotiDetail* row);
    void RiportaRigheManuali();
    void CalcolaTotaliVuoti();

    // Rebuild of one document line: the container of its base unit (which wins) or of its
    // packs unit, and that of its pallets. With `palletsWithoutContainer` a line whose units
    // move no container still brings its pallets.
    void IncludiRiga(GridLine& line, bool palletsWithoutContainer);
    // What IncludiRiga adds to the rows, one include a container (a bill brings its lines').
    void IncludesOf(const GridLine& line, bool palletsWithoutContainer,
                    std::vector<GridInclude>& includes);
    // The pallet columns of a line of the returned-empties item cannot be changed.
    void LockReturnPallets(const GridLine& line);
    // The rebuild of the rows through the lines' ledger: only `edited` (and the lines added
    // since) worked out again, or every line with `everyLine`; the ledger starts again when
    // the parameters or the master data it was worked out of change. `lineOf` gives the view
    // of a document line, the same at every call.
    void RebuildThroughLedger(DBTSlaveBuffered& lines,
                              const std::function<bool(SqlRecord*, GridLine&)>& lineOf,
                              bool palletsWithoutContainer, SqlRecord* edited, bool everyLine);
    // The master data the rebuilds read, kept for the document's edit.
    EmptiesLookups& Lookups();
    // The same, with another program's commits looked for once a command of the user, but for
    // the unit or quantity of the line whose item's command has just asked.
    EmptiesLookups& MasterData();
    // The line whose item was just typed, whose unit and quantity trust the master data its
    // item's command read.
    TypedItemLine& TypedItem() { return m_TypedItem; }
    // The same, what this program changed since read again first.
    EmptiesLookups& FreshLookups();
    // The lines' ledger forgets everything: the record was read again or prepared new.
    void ForgetLedger();
    // The parameters' item for returned empties.
    bool IsReturnEmptyItem(const DataStr& item) const;
    // The container that one unit of the item's comparable unit stands for (found: the unit
    // exists, also with no container).
    bool ContainerOfUoM(const DataStr& item, const DataStr& uom, DataStr& container);
    bool IsContainerOrBill(const DataStr& code);
    bool HasExcise(const DataStr& item);
    // With pallets managed, a line whose item changed takes the item's pallet issue unit into
    // `pallet` (the returned-empties item keeps its own), and the pallet lookup lists the item's
    // units.
    void DefaultPallet(const DataStr& item, DataStr* pallet);

    // Row edits.
    void DoQuantityVuotiChanged(hubtables::TGrigliaVuotiDetail* row);
    void DoValoreCauzionaleChanged(hubtables::TGrigliaVuotiDetail* row);
    void DoValoreMercurialeChanged(hubtables::TGrigliaVuotiDetail* row);
    void DoVuotoChanged(hubtables::TGrigliaVuotiDetail* row);
    void OnQuantityVuotiChanged();
    void OnValoreCauzionaleChanged();
    void OnValoreMercurialeChanged();
    void OnCodiceVuotiChanged();
    void OnTotaleCauzionaleChanged();
    void OnTotaleMercurialeChanged();
    void OnCauzionatoChanged();
    void OnMercurialeChanged();
    void BUTTONRicalcolo();
    // The lines' grid moved to another row, or added, removed or sorted rows.
    void OnLinesRowChanged();
    void GestisciReadOnlyCelle();

    // The customer's accounting balance and notes (command 28146 shows them), and his
    // statement (28147).
    void CalcoloSaldoCustomer();
    void OnDatiCliente();
    void OnEstrattoContoCliente();

    // Quantities, packs and pallets of a document line.
    double PacksToUoMFactor(const DataStr& item, const DataStr& fromUoM, const DataStr& toUoM);
    void DoBaseQuantity(const DataStr& item, const DataStr& packsUoM, const DataInt& packs,
                        DataStr& lineUoM, DataQty& quantity, int packsAuto);
    void DoQuantity(const DataStr& item, const DataInt& packs, const DataStr& palletUoM,
                    const DataBool& palletAuto, DataQty& pallets);
    void DoNrPedane(const DataStr& item, const DataStr& palletUoM, const DataBool& palletAuto,
                    const DataQty& pallets, DataInt& packs);
    void PreparaLinePerGestioneVuoti(const DataEnum& lineType, const DataStr& item,
                                     DataQty& quantity, DataInt& packs, DataStr& packsUoM);
    void CalculatePesiVolumi(DataStr& item, DataStr& lineUoM, DataQty& quantity,
                             DataStr& packingUoM, DataInt& packs);
    void DoItem(const DataStr& item, DataMon& inlandDuty, DataMon& markState, DataMon& conai,
                DataMon& transport, DataStr& palletUoM, DataQty& pallets, DataBool& palletAuto);
    void NotifyPalletsChanged(int tabManagerId, int controlId, int targetId);
    void OnPedaneMessage();

    // Profitability and excise price of a document line.
    void CalcolaRedditivita(DataStr& item, DataMon& price, DataMon& absProfit,
                            DataPerc& percProfit);
    DataMon DoCalcoloAccisa(const DataStr& item, const DataStr& priceList, const DataEnum& lineType,
                            const DataInt& packs, const DataQty& quantity, const DataMon& unitValue,
                            const DataStr& discountFormula, const DataStr& lineUoM,
                            DataMon& netGoods, DataMon& netPrice, DataMon& salePrice,
                            DataMon& inlandDuty, const DataMon& markState, const DataMon& transport,
                            const DataMon& conai);

    DataStr m_NoteCliente;
    DataMon m_SaldoCliente;
    DBTRigheVuoti* m_pDBTRigheVuoti = nullptr;
    DBTTestaVuoti* m_pDBTTestaVuoti = nullptr;
    hubtables::HKLVuoti* m_pHKLVuoti = nullptr;
    erp::HKLInventoryReasons* m_pHKLCausaleConsegna = nullptr;
    erp::HKLInventoryReasons* m_pHKLCausaleReso = nullptr;
    hubtables::HKLItemPallets* m_pHKLItemPallets = nullptr;
    erp::HKLCustSupp* m_pHKLCustSupp = nullptr;
    hubtables::TRCalicoreDefault* m_pTRCalicoreDefault = nullptr;
    // Its record, once asked for.
    mutable hubtables::TCalicoreDefault* m_pParameters = nullptr;
    VuotiManualiArray m_VuotiManuali;
    int m_bRigheGenerate = 0;
    // The derived grid's own: the base never reads or frees them.
    CUpdateMngObject* m_pUpdateMngVuoti = nullptr;
    bool m_bPrintPDF = false;
    // The posting object of a derived grid that posts; the base reads it never.
    std::unique_ptr<RegistrazioneMagazzinoVuoti> m_pRegistrazioneVuoti;
    CAbstractFormDoc* m_pCallerDoc = nullptr;
    // The customer's empties stock already holds this document's rows, ahead of its postings.
    bool m_bAggiornamentoVuotiTmp = false;
    // The document has at least one empties row to post.
    bool m_bAlmenoUnVuoto = false;
    // Where manual rows carried over from another document come from: 0 invoices, 1 sale
    // order, 2 customer empties return, 3 delivery notes, 4 customer quotation, 5 return from
    // customer.
    int SeldocumentType = 0;

private:
    // The rebuild guard's text: a box with a window, the message list without one (an error
    // when it refuses a save).
    void ShowRebuildGuard(bool refusingSave);
    // Read again when it reads false: the rebuild may have run since the document opened.
    bool IsRebuildDone();
    hubtables::TGrigliaVuotiDetail* CurrentGridRow() const;
    // Only rows attached to the document are read with it.
    void ReloadRows();
    // The includes of a container code that is a bill, a container or both (else none).
    void ContainerIncludes(const DataStr& item, const DataStr& code, double quantity,
                           const DataLng& refDocId, const DataInt& refLine,
                           std::vector<GridInclude>& includes);
    // One include on its row, as the rebuild line by line adds it.
    void ApplyInclude(const GridInclude& include);
    void CompleteIncludedRow(hubtables::TGrigliaVuotiDetail* row);
    double NetQuantity(const hubtables::TGrigliaVuotiDetail* row) const;
    // The host's item-customer row of the customer for the container, written inside the
    // save's transaction: a rebuild while the user edits leaves it for the save.
    void EnsureItemCustomer(const DataStr& customer, const DataStr& code);
    void WritePendingItemCustomers();
    void WriteItemCustomer(const DataStr& customer, const DataStr& code);
    std::unique_ptr<CRapportoVuoti> NewRapporto();
    // The readers, made on the host document when first used.
    hubtables::TRVuoti& ContainersReader();

    std::unique_ptr<hubtables::TRVuoti> m_pTRVuoti;
    // (customer, container) pairs whose item-customer row the next save writes.
    std::vector<std::pair<std::string, std::string>> m_PendingItemCustomers;
    std::unique_ptr<EmptiesLookups> m_pLookups;
    TypedItemLine m_TypedItem;
    // The rows written from the lines' ledger, made on the first rebuild.
    std::unique_ptr<SalesGridRebuild> m_pRebuild;
};

}  // namespace hubparts
