#pragma once
// The purchase empties grid on the host's bills of lading, purchase invoices, credit notes and
// their posting batches: the grid rebuilt from the document lines, the lines' packs, pallets,
// net goods, excise and purchase price, the extra columns and the empties tab. A document
// already summarised into an invoice keeps its grid.
#include <map>
#include <string>
#include <utility>

#include "qvserver/components/GridLine.h"
#include "tbgeneric/Export.h"
#include "vodezazeduvaz/purchasesaddons/CDGrigliaVuotiAcq.h"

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

    // False, the grid untouched, when the document is summarised into an invoice.
    bool GeneraRigheVuoti();
    void RicalcoloVuoti();
    bool AlmenoUnVuoto() override;

    // Line calculations; a line without the extra columns is left alone.
    void CalcolaQtaVuoti(hubparts::GridLine& line);
    void DoQuantity(hubparts::GridLine& line);
    void DoNrPedane(hubparts::GridLine& line);
    void DoCodicePedana(hubparts::GridLine& line);
    void DoUnitValue(hubparts::GridLine& line);
    void DoItem(hubparts::GridLine& line);
    void CaricaDatiAccisa(hubparts::GridLine& line);
    // Every line's net goods, purchase price and amount; with `fromSource` the excise of the
    // lines they were loaded from first.
    void RicalcolaAccisa(bool fromSource);
    // The price with excise of `line` for its quantity (0 for lines without a price); writes
    // the purchase price.
    DataMon DoCalcoloAccisa(hubparts::GridLine& line);
    // The supplier does not pay the excise on the line amount (an intra-EU supplier while the
    // excise is enabled).
    bool IsIntraEU(const DataStr& supplier);

    // The named events other libraries fire with a line.
    void OnCalculateCustomAccisa(erp::TPurchaseDocDetail* line);
    void OnCaricaDatiAccisa(erp::TPurchaseDocDetail* line);
    void OnPurchasePrice(erp::TPurchaseDocDetail* line);

    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    bool OnBeforeOkTransaction() override;
    void OnGoInBrowseMode() override;
    void OnDisableControlsForEdit() override;
    void Customize() override;
    void CustomizeBodyEdit(CBodyEdit* bodyEdit) override;

protected:
    virtual void AddNewColumn(CBodyEdit* bodyEdit);
    bool SourceOf(SeldocumentType kind, DataLng& id, DataEnum& type) override;

private:
    bool CurrentLine(hubparts::GridLine& line) const;
    bool HasExcise(const DataStr& item);
    void CopyExciseFromSource(erp::TPurchaseDocDetail& record, hubparts::GridLineExtras& extras);
    // With `update` the document's totals follow at once.
    void RefreshAmount(hubparts::GridLine& line, double amount, bool update = true);
    void CheckTabbedActive();
    bool IsOpenedByInvoice() const;
    void OnSupplierChanged();
    void OnItemChanged();
    void OnQuantityChanged();
    void OnUnitValueChanged();
    void OnCodicePedanaChanged();
    void OnNrPedaneChanged();
    void OnPedaneAutoChanged();
    void OnGridRowChanged();
    void OnImportMessage();

    // What one rebuild or excise pass read of the master data.
    std::map<std::string, bool> m_Excise;
    bool m_bKeepExcise = false;
};

}  // namespace cratespurchaseshooks
