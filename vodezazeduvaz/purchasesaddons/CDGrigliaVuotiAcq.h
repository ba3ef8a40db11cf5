#pragma once
// The empties grid of a purchase-side document: per container, what the document brings in
// from the supplier and gives back, with the deposit and market-list values and amounts. The
// base knows nothing of the host document's records: a derived grid gives it the supplier
// and the document's keys, and rebuilds the rows from the document lines through `Rebuild()`.
// What the user typed on the rows survives every rebuild and travels with a document loaded
// from another. The grid is the glue of its parts: the rebuild and row edits, the prices with
// excise, the postings and their due marks, the balances and the carry-over, all reading the
// master data through the one lookup cache the sales grids use.
#include <functional>
#include <memory>

#include "qvserver/components/GridTypedValues.h"
#include "qvserver/components/TypedItemLine.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

class CAbstractFormDoc;
class CBodyEdit;
class CCommandMap;
class DBTSlaveBuffered;
class SqlRecord;

namespace hubparts {
class EmptiesLookups;
struct GridLine;
struct GridLineExtras;
}  // namespace hubparts

namespace erp {
class HKLInventoryReasons;
class TInventoryEntries;
class TInventoryReasons;
}  // namespace erp
namespace cratestables {
class HKLItemPalletsAcq;
class HKLVodezAzeduvaz;
class TGrigliaVuotiAcq;
class TGrigliaVuotiAcqDetail;
class TPurchaseLineAddOn;
class TRVodezAzeduvazDefault;
class TVodezAzeduvazDefault;
}  // namespace cratestables

namespace cratespurchaseshooks {

class DBTGrigliaVuotiAcq;
class DBTGrigliaVuotiAcqDetail;
class PurchaseExcisePricing;
class PurchaseGridPostings;
class PurchaseGridRebuild;
class RegistrazioneMagazzinoVuoti;
class UpdateMngVuoti;

class TB_EXPORT CDGrigliaVuotiAcq : public CClientDoc {
    DECLARE_DYNAMIC(CDGrigliaVuotiAcq)
    // The line calculations rebuild the grid through its document.
    friend class PurchaseLineCalculations;

public:
    // The kind of document the current one was loaded from.
    enum SeldocumentType {
        SelImportazioneBolle = 0,
        SelImportazioneFattureAcq = 1,
        SelImportazioneOrdineCliente = 2,
        SelImportazioneOrdine = 3,
        SelReturnSupp = 4,
    };

    static constexpr const char* kPalletWithoutEmptyText =
        "Attenzione.. La Pedana selezionata non è legata ad un vuoto!!";
    static constexpr const char* kEmptiesUpdatedText = "Aggiornata la situazione vuoti.";

    CDGrigliaVuotiAcq();
    ~CDGrigliaVuotiAcq() override;

    CAbstractFormDoc* GetServerDocument() const { return m_pServerDocument; }
    cratestables::TGrigliaVuotiAcq* GetGrigliaVuotiAcq() const;
    // The rows' record: the prototype the grid's columns are bound to.
    cratestables::TGrigliaVuotiAcqDetail* GetGrigliaVuotiAcqDetail() const;
    // Null when there is no such row.
    cratestables::TGrigliaVuotiAcqDetail* GetGrigliaVuotiAcqDetail(int row) const;
    int GetRowCount() const;
    DBTGrigliaVuotiAcq* GetDBTTesta() const { return m_pDBTTesta; }
    DBTGrigliaVuotiAcqDetail* GetDBTRighe() const { return m_pDBTRighe; }
    // The purchase parameters row as read when the data were attached; null before.
    cratestables::TVodezAzeduvazDefault* GetParameters() const;
    cratestables::HKLVodezAzeduvaz* GetHKLVodezAzeduvaz() const { return m_pHKLVuoti; }
    cratestables::HKLItemPalletsAcq* GetHKLItemPallets() const { return m_pHKLItemPallets; }
    bool AreRigheGenerate() const { return m_bRigheGenerate; }

    virtual DataStr RitornaSupplier() = 0;
    virtual DataLng RitornaDocument_Id() = 0;
    virtual DataEnum RitornaDocType() = 0;
    virtual DataDate RitornaDocDate() = 0;
    virtual DataStr RitornaDocNumber() = 0;

    // The postings' questions: delivered, returned and one-way containers to post.
    bool CercaVuotiConsegnati();
    bool CercaVuotiResi();
    bool CercaVuotiPerdere();
    virtual bool AlmenoUnVuoto() { return false; }
    // The host's conditions of the postings, by role: the document moves the stock (its
    // inventory condition); the header says the document is ready (stored so by an earlier
    // save); the document is being readied by the save under way.
    virtual bool MovesStock() { return false; }
    virtual bool IsHeaderReady() { return false; }
    virtual bool IsDocumentReady() { return false; }
    // The document kind the inventory entry lines name as their source.
    virtual DataEnum RitornaSourceDocType() { return RitornaDocType(); }
    // What an empties entry takes from the document's header under `reason`: its dates, its
    // first reference number and the document's own fields. Without a header of its own, both
    // dates are the document's date.
    virtual void FillEntryFromDocument(erp::TInventoryEntries& entry,
                                       const erp::TInventoryReasons& reason);

    // The empties postings and their follow-up operation; none before `AttachPostings`.
    RegistrazioneMagazzinoVuoti* GetRegistrazioneVuoti() const;
    UpdateMngVuoti* GetUpdateMngVuoti() const;
    // After the save's (or the deletion's) own transaction, each in a transaction of its own.
    // Without postings there is nothing to do.
    bool OnExtraNewTransaction() override;
    bool OnExtraEditTransaction() override;
    bool OnExtraDeleteTransaction() override;
    // In the deletion's transaction: the entries the deletion owes marked due.
    bool OnOkDelete() override;
    // In the save's transaction, once the document has its id: the values a person typed on
    // the rows kept by hand recorded as the person's.
    bool OnOkTransaction() override;
    // The grid the save stores: built when the save's operations are set (or by the save
    // itself), it stands until the document is back in browse mode, the save's follow-up steps
    // included.
    void ForgetGridOfSave() { m_bGridOfSave = false; }
    // Until the save commits or is rolled back.
    void GridOfSaveBuilt();

    // The supplier's empties for the reports, one row per call (1-based, below 1 the first);
    // false past the last row, with every output as it came. The first two walk the document's
    // grid by container, the other two the supplier's containers in the empties storage by item.
    DataBool RapportoVuotiAcq(DataInt row, DataStr& container, DataQty& delivered,
                              DataQty& returned, DataQty& balance, DataMon& depositValue,
                              DataMon& marketListValue);
    DataBool RapportoVuotiPlusAcq(DataInt row, DataStr& container, DataStr& description,
                                  DataQty& delivered, DataQty& returned, DataQty& balance,
                                  DataMon& depositValue, DataMon& marketListValue);
    DataBool RapportoVuotiInDepositoAcq(DataInt row, DataStr& container, DataStr& description,
                                        DataQty& initial, DataQty& received, DataQty& issued,
                                        DataQty& balance);
    DataBool RapportoVuotiConStoricoAcq(DataInt row, DataStr& container, DataStr& description,
                                        DataQty& initial, DataQty& received, DataQty& issued,
                                        DataQty& docDelivered, DataQty& docReturned,
                                        DataQty& balance, DataMon& depositValue,
                                        DataMon& marketListValue);

    void DoSupplierChanged();
    void OnLineVuotiChanged();
    // The inventory entry that posted the delivered (returned) containers, in its own window;
    // a box says when there is none.
    void OnOpenMovMagConsegnaVuoti();
    void OnOpenMovMagResoClientiVuoti();

    // The columns a rebuild fills on an automatic row, which the user may not change there.
    static void SetGeneratedReadOnly(cratestables::TGrigliaVuotiAcqDetail& row, bool readOnly);

    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    bool OnBeforeOkTransaction() override;
    void OnGoInBrowseMode() override;
    // A pallet count typed into the current line whose packs the line cannot hold is refused.
    bool OnValueTyped(CParsedCtrl* control, DataObj* value) override;

    // The master data the grid reads, kept for the document's edit: as last read, or with what
    // changed since read again.
    hubparts::EmptiesLookups& Lookups();
    hubparts::EmptiesLookups& MasterData();
    // The line whose item was just typed, whose unit and quantity trust the master data its
    // item's command read.
    hubparts::TypedItemLine& TypedItem() { return m_TypedItem; }
    // The prices with excise of the document's lines.
    PurchaseExcisePricing& Pricing();
    const PurchaseExcisePricing& Pricing() const;
    // The price with excise of `line` for its quantity (0 for lines without a price); writes
    // the purchase price.
    DataMon DoCalcoloAccisa(hubparts::GridLine& line);
    // The line's net goods, price with excise and amount.
    void DoUnitValue(hubparts::GridLine& line);
    // The excise components of a priced line whose item bears excise.
    void CaricaDatiAccisa(hubparts::GridLine& line);
    // The supplier whose nationality decides whether the line amount bears the excise.
    virtual DataStr LineSupplier(const hubparts::GridLine& /*line*/) { return RitornaSupplier(); }
    // Credit notes (and returns to suppliers) take containers back.
    virtual bool IsReturnDocument() const;
    // Whether the document may post its one-way containers at all: a return to supplier gives
    // containers back and never posts a one-way movement.
    virtual bool PostsOneWay() const { return true; }

    // The rows rebuilt from the lines, the typed rows kept, and the edits of a row.
    PurchaseGridRebuild& Rebuild();
    static bool CanDoRigheVuoti(int locked) { return locked == 0; }
    void CalcolaTotaliVuoti();
    // The rebuild of the rows through the lines' ledger: only `edited` (and the lines added
    // since) worked out again, or every line with `everyLine`. `lineOf` gives the view of a
    // document line.
    void RebuildThroughLedger(DBTSlaveBuffered& lines,
                              const std::function<bool(SqlRecord*, hubparts::GridLine&)>& lineOf,
                              const DataStr& supplier, SqlRecord* edited, bool everyLine);
    void DoVuotoChanged(cratestables::TGrigliaVuotiAcqDetail* row);
    void DoQuantityVuotiChanged(cratestables::TGrigliaVuotiAcqDetail* row);
    void DoValoreCauzionaleChanged(cratestables::TGrigliaVuotiAcqDetail* row);
    void DoValoreMercurialeChanged(cratestables::TGrigliaVuotiAcqDetail* row);
    void ReloadRows();
    // The rows' marks of the values a person typed, as the recorded acts hold them.
    std::vector<hubparts::GridTypedValues::Row> TypedMarks();
    hubparts::GridTypedValues TypedValues();

    // The manual data carried from the document this one was loaded from.
    void RiportaVuotiManuali(SeldocumentType kind);
    // The same from one given source document.
    void RiportaVuotiManuali(SeldocumentType kind, const DataLng& sourceId,
                             const DataEnum& sourceType);

    // Where the supplier's empties stand: the empties storage and the fiscal year and period
    // of the application date, as when the data were attached.
    const DataStr& GetEmptyStorage() const { return m_EmptyStorage; }
    const DataInt& GetFiscalYear() const { return m_FiscalYear; }
    const DataInt& GetFiscalPeriod() const { return m_FiscalPeriod; }
    // A follow-up step that did not go through, told in the host document's messages.
    virtual void ReportExtraFailure(const char* failure);

protected:
    // The line the user is on, as each document reads its own lines; false when none.
    virtual bool CurrentLine(hubparts::GridLine& /*line*/) const { return false; }
    // The postings and "Movimenti Vuoti" made and handed to the host document's update manager.
    void AttachPostings();
    // In the save's transaction: with "Movimenti Vuoti" ticked, a document not `ready` to move
    // the stock loses its `number`; a ready one has its postings report to it.
    void PostingsInSave(bool ready, DataStr& number);
    // The header (id, type, number, date) of the document being loaded of `kind`; false when
    // there is none.
    virtual bool SourceOf(SeldocumentType /*kind*/, DataLng& /*id*/, DataEnum& /*type*/) {
        return false;
    }
    cratestables::TGrigliaVuotiAcqDetail* GetCurrentRow() const;
    // The lines' ledger forgets everything: the record was read again or prepared new.
    void ForgetLedger();
    // The extra columns of a document's lines, titled from `source`'s strings.
    void AddLineColumns(CBodyEdit* bodyEdit, const hubparts::GridLineExtras& extras,
                        const char* source);
    // The grid rows' controls and the pallet warning, bound to the handlers below.
    void MapGridRowControls(CCommandMap& map);
    // The tab's buttons that open the entries a document posted.
    void MapMovementCommands(CCommandMap& map);
    // Handlers of the grid rows' controls and of the pallet warning.
    void OnGridTotalsChanged();
    // A returned quantity typed under a return reason switches the return movement on and
    // dates the row today.
    void OnQuantityVuotiChanged();
    void OnValoreCauzionaleChanged();
    void OnValoreMercurialeChanged();
    // Whether the one-off rebuild of the empties quantities ran (read again when it reads
    // false: it may have run since the document opened).
    bool IsRicostruzioneDone();
    // The rebuild guard's text: a box with a window, the message list without one.
    void ShowRebuildGuard(bool refusingSave);
    // Handlers the derived grids share: a container typed on a row, a row change of the grid,
    // the pallet warning (28296) and the notice that the empties were updated (28298); the
    // notices go to the messages of a document without a window.
    void OnCodiceVuotiChanged();
    void OnGridRowChanged();
    void OnPedaneMessage();
    void OnImportMessage();
    // The extra columns of the document lines (whose extra record is `addOn`) on their grid;
    // `source` names the texts' owner.
    void AddColonneRiga(CBodyEdit* bodyEdit, cratestables::TPurchaseLineAddOn* addOn,
                        const char* source);

    bool m_bRigheGenerate = false;
    SeldocumentType m_SelDocumentType = SelImportazioneBolle;
    bool m_bGridOfSave = false;
    // Lives as long as the grid: a batch may free its documents before the transaction their
    // saves joined is rolled back, and the rollback must then leave the freed grid alone.
    std::shared_ptr<const bool> m_pAlive = std::make_shared<const bool>(true);
    DataStr m_Supplier;
    DataInt m_FiscalYear;
    DataInt m_FiscalPeriod;
    DataStr m_EmptyStorage;

private:
    bool HasQuantity(bool delivered) const;
    void DoOpenMovimento(const char* missing, bool delivery);

    DBTGrigliaVuotiAcq* m_pDBTTesta = nullptr;
    DBTGrigliaVuotiAcqDetail* m_pDBTRighe = nullptr;
    std::unique_ptr<cratestables::TRVodezAzeduvazDefault> m_pDefaults;
    // The reader's record, which stays the same object for the reader's life.
    cratestables::TVodezAzeduvazDefault* m_pParameters = nullptr;
    erp::HKLInventoryReasons* m_pHKLCausaleConsegna = nullptr;
    erp::HKLInventoryReasons* m_pHKLCausaleReso = nullptr;
    cratestables::HKLVodezAzeduvaz* m_pHKLVuoti = nullptr;
    cratestables::HKLItemPalletsAcq* m_pHKLItemPallets = nullptr;
    std::unique_ptr<hubparts::EmptiesLookups> m_pLookups;
    hubparts::TypedItemLine m_TypedItem;
    std::unique_ptr<PurchaseGridRebuild> m_pRebuild;
    std::unique_ptr<PurchaseExcisePricing> m_pPricing;
    std::unique_ptr<PurchaseGridPostings> m_pPostings;
};

}  // namespace cratespurchaseshooks
