#pragma once
// The purchase empties grid on the host's purchase orders: the grid rebuilt from the order
// lines, the lines' packs, pallets and net goods, the extra columns and the empties tab. An
// order moves no stock: its save posts nothing, adds no deposit line, stamp charge or storage
// row, and its rebuild never refuses.
#include <vector>
#include "qvserver/components/GridLine.h"
#include "tbgeneric/Export.h"

#include "qvserver/components/GridLineKind.h"
#include "vodezazeduvaz/purchasesaddons/CDGrigliaVuotiAcq.h"
#include "vodezazeduvaz/purchasesaddons/PurchaseLineCalculations.h"
#include "vodezazeduvaz/purchasesaddons/PurchaseLineDocument.h"

class CBodyEdit;

namespace erp {
class DPurchaseOrder;
class TPurchaseOrder;
class TPurchaseOrdDetails;
}  // namespace erp

namespace cratespurchaseordershooks {

class TB_EXPORT CDPurchaseOrd : public cratespurchaseshooks::CDGrigliaVuotiAcq,
                                public cratespurchaseshooks::PurchaseLineDocument {
    DECLARE_DYNCREATE(CDPurchaseOrd)
public:
    // The document type of an order's grid (102:15).
    static constexpr DWORD kOrderDocType = 6684687;

    CDPurchaseOrd();

    erp::DPurchaseOrder* GetPurchaseOrder() const;
    erp::TPurchaseOrder* GetHeader() const;

    DataStr RitornaSupplier() override;
    DataLng RitornaDocument_Id() override;
    DataEnum RitornaDocType() override;
    DataDate RitornaDocDate() override;
    DataStr RitornaDocNumber() override;

    // Always true: an order's grid always follows its lines.
    bool GeneraRigheVuoti() override;
    void RicalcoloVuoti();
    // After sale orders were loaded into the order.
    void RicalcoloPerImportazioneOrdineCliente();

    // Line calculations; a line without the extra columns is left alone.
    cratespurchaseshooks::PurchaseLineCalculations& LineCalculations() { return m_Lines; }
    // The order's side of them.
    bool CurrentLine(hubparts::GridLine& line) const override;
    std::vector<hubparts::GridLine> Lines() override;
    void RecalculateLine(hubparts::GridLine& line) override;
    void UpdateWeights(hubparts::GridLine& line) override;
    // The order's weights of the line.
    void PrepareLine(hubparts::GridLine& line) override;
    DataStr PalletSupplier(const hubparts::GridLine& line) override;
    // Every priced line's values and the order's totals again.
    void ReCalculateLine();

    void OnCalculateCustomAccisa(erp::TPurchaseOrdDetails* line);
    void OnCaricaDatiAccisa(erp::TPurchaseOrdDetails* line);

    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    bool OnBeforeOkTransaction() override;
    void Customize() override;
    void CustomizeBodyEdit(CBodyEdit* bodyEdit) override;

private:
    void OnSupplierChanged();
    void OnQuantityVuotiChanged();

    cratespurchaseshooks::PurchaseLineCalculations m_Lines{*this, hubparts::PurchaseOrderLineKind(),
                                                           *this};
};

}  // namespace cratespurchaseordershooks
