#pragma once
// The purchase empties grid on the host's bills of lading, purchase invoices, credit notes and
// their posting batches: the grid rebuilt from the document lines, the lines' packs, pallets,
// net goods, excise and purchase price, the extra columns and the empties tab. A document
// already summarised into an invoice keeps its grid.
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <memory>
#include "qvserver/components/GridLine.h"
#include "tbgeneric/Export.h"
#include "vodezazeduvaz/purchasesaddons/CDGrigliaVuotiAcq.h"
#include "vodezazeduvaz/purchasesaddons/PurchaseDeposits.h"

class CBodyEdit;

namespace erp {
class DPurchaseDoc;
class TPurchaseDoc;
class TPurchaseDocDetail;
}  // namespace erp

namespace cratespurchaseshooks {

class TB_EXPORT CDPurchaseDoc : public CDGrigliaVuotiAcq {
    DECLARE_DYNCREATE(CDPurchaseDoc)
public:
    static constexpr const char* kSummarisedNotice = "Il Documento è già riepilogato in fattura";
    static constexpr const char* kGridKeptNotice = "LA GRIGLIA VUOTI NON VERRA' AGGIORNATA";

    CDPurchaseDoc();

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
    bool GeneraRigheVuoti();
    void RicalcoloVuoti();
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
    void CalcolaQtaVuoti(hubparts::GridLine& line);
    void DoQuantity(hubparts::GridLine& line);
    void DoNrPedane(hubparts::GridLine& line);
    void DoCodicePedana(hubparts::GridLine& line);
    void DoItem(hubparts::GridLine& line);
    // Every line's net goods, purchase price and amount; with `fromSource` the excise of the
    // lines they were loaded from first.
    void RicalcolaAccisa(bool fromSource);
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
    bool CurrentLine(hubparts::GridLine& line) const override;
    void RicalcoloPerImportazione(SeldocumentType kind);
    // Every line's packs, pallets and empties quantities worked out again.
    void RicalcolaQtaPallet();
    void ImportNotice();
    void CopyExciseFromSource(erp::TPurchaseDocDetail& record, hubparts::GridLineExtras& extras);
    void CheckTabbedActive();
    bool IsOpenedByInvoice() const;
    void OnSupplierChanged();
    void OnItemChanged();
    void OnQuantityChanged();
    void OnUnitValueChanged();
    void OnCodicePedanaChanged();
    void OnNrPedaneChanged();
    void OnPedaneAutoChanged();

    PurchaseDeposits m_Deposits{*this};
    bool m_bExciseOfSave = false;
};

}  // namespace cratespurchaseshooks
