#pragma once
// The purchase empties grid on the host's bills of lading, purchase invoices, credit notes and
// their posting batches: the grid rebuilt from the document lines, the lines' packs, pallets,
// net goods, excise and purchase price, the extra columns and the empties tab. A document
// already summarised into an invoice keeps its grid.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "qvserver/components/GridLine.h"
#include "qvserver/components/GridLineKind.h"
#include "tbgeneric/Export.h"
#include "vodezazeduvaz/purchasesaddons/CDGrigliaVuotiAcq.h"
#include "vodezazeduvaz/purchasesaddons/PurchaseDeposits.h"
#include "vodezazeduvaz/purchasesaddons/PurchaseLineCalculations.h"
#include "vodezazeduvaz/purchasesaddons/PurchaseLineDocument.h"

class CBodyEdit;

namespace erp {
class DPurchaseDoc;
class TPurchaseDoc;
class TPurchaseDocDetail;
}  // namespace erp

namespace cratespurchaseshooks {

class TB_EXPORT CDPurchaseDoc : public CDGrigliaVuotiAcq, public PurchaseLineDocument {
    DECLARE_DYNCREATE(CDPurchaseDoc)
public:
    static constexpr const char* kSummarisedNotice = "Il Documento è già riepilogato in fattura";
    static constexpr const char* kGridKeptNotice = "LA GRIGLIA VUOTI NON VERRA' AGGIORNATA";
    // A row typed by hand whose container the document's supplier does not keep, as the grid's
    // lookup refuses it when typed: the container and the supplier follow.
    static constexpr const char* kForeignManualRow =
        "La riga vuoti inserita a mano non è un vuoto del fornitore: ";
    // A value typed on a line the save adds (a deposit line, its print line, the intra-EU
    // duty): every save gives those lines their values again, so the value would not stay.
    static constexpr const char* kSaveAddedLineTyped =
        "si calcola a ogni salvataggio e non si modifica a mano: riga ";

    CDPurchaseDoc();
    ~CDPurchaseDoc() override;

    erp::DPurchaseDoc* GetPurchaseDoc() const;
    erp::TPurchaseDoc* GetHeader() const;

    DataStr RitornaSupplier() override;
    DataLng RitornaDocument_Id() override;
    DataEnum RitornaDocType() override;
    DataDate RitornaDocDate() override;
    DataStr RitornaDocNumber() override;
    void FillEntryFromDocument(erp::TInventoryEntries& entry,
                               const erp::TInventoryReasons& reason) override;

    // False, the grid untouched, when the document is summarised into an invoice.
    bool GeneraRigheVuoti() override;
    // Only `edited` (and the lines added since) worked out again; every line without it.
    bool RebuildAfterLine(SqlRecord* edited) override;
    void RicalcoloVuoti();
    // A change of row of the document's lines.
    void OnLinesRowChanged();
    // After the host's loaders: the grid, the pallets and the excise in line with the loaded
    // lines, the manual rows of the loaded documents carried over.
    void RicalcoloPerImportazioneOrdine();
    void RicalcoloPerImportazioneBolle();
    void RicalcoloPerImportazioneFattureAcq();
    // After several bills of lading were loaded into an invoice at once: the manual rows of each
    // bill ticked, from the last to the first.
    void RicalcoloPerEvasioneMultipla();
    bool AlmenoUnVuoto() override;

    // Line calculations; a line without the extra columns is left alone.
    PurchaseLineCalculations& LineCalculations() { return m_Lines; }
    // The document's side of them.
    bool CurrentLine(hubparts::GridLine& line) const override;
    std::vector<hubparts::GridLine> Lines() override;
    void RecalculateLine(hubparts::GridLine& line) override;
    void UpdateWeights(hubparts::GridLine& line) override;
    // The packs unit of the item's goods data, where the line has none yet.
    void PrepareLine(hubparts::GridLine& line) override;
    DataStr PalletSupplier(const hubparts::GridLine& line) override;
    // The line was loaded from an invoice's or a bill of lading's line, else from a purchase
    // order's: it takes that line's excise.
    void CopyExciseFromSource(hubparts::GridLine& line, hubparts::GridLineExtras& extras) override;
    // Whether the item bears excise, as the excise pass of the bill of lading's save under way
    // read it; none outside that save or for an item the pass did not read.
    std::optional<bool> ExciseOfSave(const DataStr& item) const;

    // The named events other libraries fire with a line.
    void OnCalculateCustomAccisa(erp::TPurchaseDocDetail* line);
    void OnCaricaDatiAccisa(erp::TPurchaseDocDetail* line);
    void OnPurchasePrice(erp::TPurchaseDocDetail* line);

    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    bool OnBeforeOkTransaction() override;
    bool OnOkTransaction() override;
    bool OnOkDelete() override;
    // What a save adds is the save's own: a value typed on such a line is refused, naming it.
    // A value typed into a line's excise is the person's, recorded by the save.
    bool OnValueTyped(CParsedCtrl* control, DataObj* value) override;
    // The storage rows of the grid's containers for the supplier, made when missing, inside
    // the save's transaction. Always true: stock levels are not compared.
    bool ControlloMagazzinoVuoti();
    PurchaseDeposits& GetDeposits() { return m_Deposits; }
    // Under an inventory reason. The empties postings exist on a document with its header that
    // no invoice opened.
    bool MovesStock() override;
    // Confirmed by an earlier save; being confirmed by this one.
    bool IsHeaderReady() override;
    bool IsDocumentReady() override;
    void OnGoInBrowseMode() override;
    void OnDisableControlsForEdit() override;
    void Customize() override;
    void CustomizeBodyEdit(CBodyEdit* bodyEdit) override;

protected:
    DataStr LineSupplier(const hubparts::GridLine& line) override;
    virtual void AddNewColumn(CBodyEdit* bodyEdit);
    bool SourceOf(SeldocumentType kind, DataLng& id, DataEnum& type) override;

private:
    void RicalcoloPerImportazione(SeldocumentType kind);
    void ImportNotice();
    void CheckTabbedActive();
    bool IsOpenedByInvoice() const;
    void OnSupplierChanged();
    // True, the line named in the document's messages, for `value` of a line the save added.
    bool RefusesOnAddedLine(const DataObj* value);

    PurchaseDeposits m_Deposits{*this};
    PurchaseLineCalculations m_Lines{*this, hubparts::PurchaseDocLineKind(), *this};
    bool m_bExciseOfSave = false;
    // The line current after the last change of row; only compared, never read.
    SqlRecord* m_pLineLeft = nullptr;
    // The host document as a purchase document, cast once for the document it was cast from.
    mutable const CAbstractFormDoc* m_pCastFrom = nullptr;
    mutable erp::DPurchaseDoc* m_pPurchaseDoc = nullptr;
};

}  // namespace cratespurchaseshooks
