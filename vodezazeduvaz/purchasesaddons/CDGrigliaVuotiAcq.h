#pragma once
// The empties grid of a purchase-side document: per container, what the document brings in
// from the supplier and gives back, with the deposit and market-list values and amounts. The
// base knows nothing of the host document's records: a derived grid gives it the supplier
// and the document's keys, and rebuilds the rows from the document lines with the members
// below. What the user typed on the rows survives every rebuild and travels with a document
// loaded from another.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "qvserver/components/VuotiManualiArray.h"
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
class SqlStatement;
class SqlTable;

namespace hubparts {
class EmptiesLedger;
struct GridInclude;
struct GridLine;
struct GridLineExtras;
}  // namespace hubparts

namespace erp {
class HKLInventoryReasons;
class TInventoryEntries;
class TInventoryReasons;
class TRItems;
class TRItemsComparableUoM;
}  // namespace erp
namespace cratestables {
class HKLItemPalletsAcq;
class TAnagraficaVuotiAcq;
class HKLVodezAzeduvaz;
class TDistinteVodezAzeduvazRighe;
class TGrigliaVuotiAcq;
class TGrigliaVuotiAcqDetail;
class TPurchaseLineAddOn;
class TRAccisaArticolo;
class TRAnagraficaVuotiAcq;
class TRAssociazioneVuotiAcq;
class TRDistinteVodezAzeduvaz;
class TRVodezAzeduvazDefault;
class TVodezAzeduvazDefault;
}  // namespace cratestables

namespace cratespurchaseshooks {

class DBTGrigliaVuotiAcq;
class ComparableContainerReader;
class ItemBaseUnitReader;
class DBTGrigliaVuotiAcqDetail;
class PurchaseDuePostings;
class RegistrazioneMagazzinoVuoti;
class UpdateMngVuoti;

class TB_EXPORT CDGrigliaVuotiAcq : public CClientDoc {
    DECLARE_DYNAMIC(CDGrigliaVuotiAcq)
    // The line calculations read the grid's master data and rebuild it.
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
    RegistrazioneMagazzinoVuoti* GetRegistrazioneVuoti() const {
        return m_pRegistrazioneVuoti.get();
    }
    UpdateMngVuoti* GetUpdateMngVuoti() const { return m_pUpdateMngVuoti; }
    // After the save's (or the deletion's) own transaction, each in a transaction of its own.
    // Without postings there is nothing to do.
    bool OnExtraNewTransaction() override;
    bool OnExtraEditTransaction() override;
    bool OnExtraDeleteTransaction() override;
    // In the deletion's transaction: the entries the deletion owes marked due.
    bool OnOkDelete() override;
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

    // Rebuild of the rows (the derived grids call these in this order).
    static bool CanDoRigheVuoti(int locked) { return locked == 0; }
    void CancellaRigheVuoti(const DataStr& supplier);
    // One contribution of a document line: `code` is a container or a bill of the supplier.
    void IncludiVuoto(const DataStr& item, const DataStr& code, const DataQty& quantity,
                      const DataStr& supplier);
    cratestables::TGrigliaVuotiAcqDetail* CaricaVuoto(const DataStr& code);
    void CaricaInfoTipicheVuoto(cratestables::TGrigliaVuotiAcqDetail* row, const DataStr& code,
                                const DataStr& supplier);
    bool NotVuoto(const DataStr& code, const DataStr& supplier);
    // The price with excise of `line` for its quantity (0 for lines without a price); writes
    // the purchase price.
    DataMon DoCalcoloAccisa(hubparts::GridLine& line);
    // The supplier does not pay the excise on the line amount (an intra-EU supplier while the
    // excise is enabled).
    bool IsIntraEU(const DataStr& supplier);
    // The line's net goods from its unit value and discount, then lowered by whoever answers
    // "OnCalculateCustomNetGoods"; with excise the price with excise and the line amount (kept
    // for an intra-EU supplier), without it the price is the net.
    void DoUnitValue(hubparts::GridLine& line);
    // The excise components of a priced line whose item bears excise.
    void CaricaDatiAccisa(hubparts::GridLine& line);
    // One document line's contributions: its containers by the packs' or the line's unit,
    // and those of its pallets.
    void IncludiRigaVuoti(hubparts::GridLine& line, const DataStr& supplier);
    void RiportaRigheManuali();
    void CalcolaTotaliVuoti();
    // The rebuild of the rows through the lines' ledger: only `edited` (and the lines added
    // since) worked out again, or every line with `everyLine`; the ledger starts again when the
    // parameters, the supplier or the master data it was worked out of change. `lineOf` gives
    // the view of a document line.
    void RebuildThroughLedger(DBTSlaveBuffered& lines,
                              const std::function<bool(SqlRecord*, hubparts::GridLine&)>& lineOf,
                              const DataStr& supplier, SqlRecord* edited, bool everyLine);
    // The lines' ledger forgets everything: the record was read again or prepared new.
    void ForgetLedger();

    // Row edits.
    void DoVuotoChanged(cratestables::TGrigliaVuotiAcqDetail* row);
    void DoQuantityVuotiChanged(cratestables::TGrigliaVuotiAcqDetail* row);
    void DoValoreCauzionaleChanged(cratestables::TGrigliaVuotiAcqDetail* row);
    void DoValoreMercurialeChanged(cratestables::TGrigliaVuotiAcqDetail* row);

    // The manual data carried from the document this one was loaded from.
    void RiportaVuotiManuali(SeldocumentType kind);
    // The same from one given source document.
    void RiportaVuotiManuali(SeldocumentType kind, const DataLng& sourceId,
                             const DataEnum& sourceType);
    void RiportaResiDaImportazione(SeldocumentType kind, const DataEnum& sourceType,
                                   const DataLng& sourceId);
    void InsertVuotiManuali(SeldocumentType kind, int position, const DataLng& sourceId,
                            const DataEnum& sourceType, const DataLng& targetId,
                            const DataEnum& targetType, const DataStr& targetNumber,
                            const DataDate& targetDate);

protected:
    // The line the user is on, as each document reads its own lines; false when none.
    virtual bool CurrentLine(hubparts::GridLine& /*line*/) const { return false; }
    // The postings and "Movimenti Vuoti" made and handed to the host document's update manager.
    void AttachPostings();
    // In the save's transaction: with "Movimenti Vuoti" ticked, a document not `ready` to move
    // the stock loses its `number`; a ready one has its postings report to it.
    void PostingsInSave(bool ready, DataStr& number);
    // A follow-up step that did not go through, told in the host document's messages.
    virtual void ReportExtraFailure(const char* failure);
    // The supplier whose nationality decides whether the line amount bears the excise.
    virtual DataStr LineSupplier(const hubparts::GridLine& /*line*/) { return RitornaSupplier(); }
    // A new item on the line: its pallet unit for receipts (under pallet management, never on
    // the return item) and the pallet lookup narrowed to the item and the line's supplier.
    void PalletDefaultsOfItem(hubparts::GridLine& line);
    // The rounded amount on the line, the document's totals to be worked out again (at once
    // with `update`).
    void RefreshAmount(hubparts::GridLine& line, double amount, bool update = true);
    // Every priced line's net goods, price with excise and amount, the totals once at the end.
    // `copyExcise` gives a line with excise the components of the line it came from.
    // `skipPlainLines` leaves the lines without excise their price and amount.
    void RicalcolaAccisaRighe(
        std::vector<hubparts::GridLine>& lines, bool intraEU, bool skipPlainLines,
        const std::function<void(hubparts::GridLine&, hubparts::GridLineExtras&)>& copyExcise);
    // Credit notes (and returns to suppliers) take containers back.
    virtual bool IsReturnDocument() const;
    // The header (id, type, number, date) of the document being loaded of `kind`; false when
    // there is none.
    virtual bool SourceOf(SeldocumentType /*kind*/, DataLng& /*id*/, DataEnum& /*type*/) {
        return false;
    }
    cratestables::TGrigliaVuotiAcqDetail* GetCurrentRow() const;
    // What a rebuild read of the units and associations is read again by the next one.
    void ForgetUnits() {
        m_Comparable.clear();
        m_Associated.clear();
    }
    // Whether the item bears excise, as the last excise pass read it; none for an item the pass
    // did not read.
    std::optional<bool> ExciseOfLastPass(const DataStr& item) const;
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
    void RiempiArrayVuotiManuali(cratestables::TGrigliaVuotiAcqDetail* row);
    void RiportaVuotiManuali(cratestables::TGrigliaVuotiAcqDetail* row);
    // Whether the one-off rebuild of the empties quantities ran (read again when it reads
    // false: it may have run since the document opened).
    bool IsRicostruzioneDone();
    // The rebuild guard's text: a box with a window, the message list without one.
    void ShowRebuildGuard(bool refusingSave);
    void ReloadRows();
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
    bool IsComparableUnit(const DataStr& item, const DataStr& unit);
    bool HasExcise(const DataStr& item);
    // The container the supplier associates with the item's unit; empty when none.
    DataStr AssociatedEmpty(const DataStr& item, const DataStr& supplier, const DataStr& unit);
    // The container the supplier associates with `unit` when it is one of the item's units;
    // empty when it is not or none is associated. Both answers are kept with the rebuild's.
    DataStr ComparableContainer(const DataStr& item, const DataStr& supplier, const DataStr& unit);
    // How many base units one `unit` of the item holds: 1 for its base unit or a unit not its.
    // An excise pass takes the units the last rebuild read.
    double UnitFactor(const DataStr& item, const DataStr& unit);

    bool m_bRigheGenerate = false;
    SeldocumentType m_SelDocumentType = SelImportazioneBolle;
    bool m_bGridOfSave = false;
    DataStr m_Supplier;
    DataInt m_FiscalYear;
    DataInt m_FiscalPeriod;
    DataStr m_EmptyStorage;

private:
    // The base units of the comparable units the last rebuild read.
    std::map<std::pair<std::string, std::string>, double> m_UnitQty;
    // Whether each item bears excise, as the last excise pass read it.
    std::map<std::string, bool> m_ExcisePassed;
    // The readers the rebuild and the line calculations use, made on the host document when
    // first used and kept: a rebuild reads them once a line.
    cratestables::TRAnagraficaVuotiAcq& ReaderVuoti();
    cratestables::TRDistinteVodezAzeduvaz& ReaderDistinte();
    cratestables::TRAssociazioneVuotiAcq& ReaderAssociazioni();
    cratestables::TRAccisaArticolo& ReaderAccisa();
    erp::TRItems& ReaderItems();
    erp::TRItemsComparableUoM& ReaderUnits();
    // What one rebuild read of the units and associations.
    std::map<std::pair<std::string, std::string>, bool> m_Comparable;
    std::map<std::string, std::string> m_Associated;
    // What one excise pass read of the master data.
    std::map<std::string, bool> m_Excise;
    bool m_bKeepExcise = false;
    // `step` in a transaction of its own; `failure` told when it does not go through.
    bool InExtraTransaction(bool (UpdateMngVuoti::*step)(), const char* failure);

    PurchaseDuePostings DuePostings() const;
    // The postings owed from this save's (deletion's) commit on; with the entries linked.
    void MarkPostingsDue(bool withEntries);
    // A deletion takes the entries with it: always with a window, in the host's batch as the
    // parameters say.
    bool DeletesEntries() const;

    std::unique_ptr<RegistrazioneMagazzinoVuoti> m_pRegistrazioneVuoti;
    // Owned by the host document's update manager.
    UpdateMngVuoti* m_pUpdateMngVuoti = nullptr;
    // The document and grid type of the mark this save wrote, for its postings to clear.
    std::optional<std::pair<long, DWORD>> m_DueMark;

    struct BalanceGridRow;
    struct StorageRow;
    bool FindBalanceGridRow(int row, BalanceGridRow& out);
    bool GridBalanceRow(int row, bool supplierType, DataStr& container, DataQty& delivered,
                        DataQty& returned, DataQty& balance, DataMon& depositValue,
                        DataMon& marketListValue);
    // The supplier's storage rows at the empties storage, in item order; of one item when
    // given, of the supplier's specificator type only when `supplierType`.
    std::vector<StorageRow> ReadStorageRows(const DataStr* item, bool supplierType);
    // The n-th of the supplier's storage rows whose item is one of its containers.
    bool FindContainerRow(int row, StorageRow& out, DataStr& description);
    void CompleteIncludedRow(cratestables::TGrigliaVuotiAcqDetail* row);
    double NetQuantity(const cratestables::TGrigliaVuotiAcqDetail* row) const;
    bool HasQuantity(bool delivered) const;
    void EseguiQueryDistinteRighe(const DataStr& bill, const DataStr& supplier);
    void DoOpenMovimento(const char* missing, bool delivery);
    // The supplier's container of that code; null when there is none.
    const cratestables::TAnagraficaVuotiAcq* FindVuoto(const DataStr& code,
                                                       const DataStr& supplier);
    bool IsBill(const DataStr& code, const DataStr& supplier);
    // The pallet columns of a line of the returned-empties item cannot be changed.
    void LockReturnPallets(hubparts::GridLine& line);
    // The codes a document line brings, each with its quantity: its unit's container and its
    // pallets' (the returned-empties item's pallet columns locked).
    std::vector<std::pair<DataStr, DataQty>> LineCodes(hubparts::GridLine& line,
                                                       const DataStr& supplier);
    // What one document line (one code of it) brings to the rows, without touching them.
    void IncludesOfLine(hubparts::GridLine& line, const DataStr& supplier,
                        std::vector<hubparts::GridInclude>& includes);
    void IncludesOfCode(const DataStr& item, const DataStr& code, const DataQty& quantity,
                        const DataStr& supplier, std::vector<hubparts::GridInclude>& includes);
    // The rows without their master data read again: what the user typed kept, the rows gone.
    void RemoveRows(const DataStr& supplier);
    // What was read of the master data dropped when one of its tables changed since; true
    // when it did.
    bool ForgetChangedMasterData();
    // The ledger's lines as the document's are now; false when the lines were not only added.
    bool SyncLedgerLines(DBTSlaveBuffered& lines);
    void SyncLedgerLine(DBTSlaveBuffered& lines, std::size_t index,
                        const std::function<bool(SqlRecord*, hubparts::GridLine&)>& lineOf,
                        const DataStr& supplier, bool everyLine);

    DBTGrigliaVuotiAcq* m_pDBTTesta = nullptr;
    DBTGrigliaVuotiAcqDetail* m_pDBTRighe = nullptr;
    std::unique_ptr<cratestables::TRVodezAzeduvazDefault> m_pDefaults;
    std::unique_ptr<cratestables::TDistinteVodezAzeduvazRighe> m_pRecDistinte;
    std::unique_ptr<SqlTable> m_pTableDistinte;
    bool m_bDistinteQueryDefined = false;
    erp::HKLInventoryReasons* m_pHKLCausaleConsegna = nullptr;
    erp::HKLInventoryReasons* m_pHKLCausaleReso = nullptr;
    cratestables::HKLVodezAzeduvaz* m_pHKLVuoti = nullptr;
    cratestables::HKLItemPalletsAcq* m_pHKLItemPallets = nullptr;
    hubparts::VuotiManualiArray m_VuotiManuali;
    std::unique_ptr<cratestables::TRAnagraficaVuotiAcq> m_pReaderVuoti;
    // What the current rebuild read by code and supplier: the bills, the containers (none when
    // not found).
    std::map<std::pair<std::string, std::string>, bool> m_Bills;
    std::map<std::pair<std::string, std::string>,
             std::unique_ptr<cratestables::TAnagraficaVuotiAcq>>
        m_Vuoti;
    std::unique_ptr<cratestables::TRDistinteVodezAzeduvaz> m_pReaderDistinte;
    std::unique_ptr<cratestables::TRAssociazioneVuotiAcq> m_pReaderAssociazioni;
    std::unique_ptr<cratestables::TRAccisaArticolo> m_pReaderAccisa;
    std::unique_ptr<erp::TRItems> m_pReaderItems;
    std::unique_ptr<erp::TRItemsComparableUoM> m_pReaderUnits;
    std::unique_ptr<ItemBaseUnitReader> m_pBaseUnits;
    std::unique_ptr<ComparableContainerReader> m_pComparableContainers;
    // What each document line brings to the rows, kept through the document's edit.
    std::unique_ptr<hubparts::EmptiesLedger> m_pLedger;
    std::string m_LedgerKey;
    unsigned long long m_nLedgerRowsVersion = 0;
    // Where the master data read stand: their tables' changes and the database's version.
    long long m_nMasterChanges = -1;
    long long m_nMasterDataVersion = -1;
    long long m_nMasterChangeMark = -1;
    unsigned long long m_nMasterCommand = 0;
    unsigned long m_nMasterGeneration = 0;
    std::shared_ptr<SqlStatement> m_pDataVersion;
};

}  // namespace cratespurchaseshooks
