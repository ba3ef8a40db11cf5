#pragma once
// The purchase empties grid on the host's purchase orders: the grid rebuilt from the order
// lines, the lines' packs, pallets and net goods, the extra columns and the empties tab. An
// order moves no stock: its save posts nothing, adds no deposit line, stamp charge or storage
// row, and its rebuild never refuses.
#include "qvserver/components/GridLine.h"
#include "tbgeneric/Export.h"
#include "vodezazeduvaz/purchasesaddons/CDGrigliaVuotiAcq.h"

class CBodyEdit;

namespace erp {
class DPurchaseOrder;
class TPurchaseOrder;
class TPurchaseOrdDetails;
}  // namespace erp

namespace cratespurchaseordershooks {

class TB_EXPORT CDPurchaseOrd : public cratespurchaseshooks::CDGrigliaVuotiAcq {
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
    bool GeneraRigheVuoti();
    void RicalcoloVuoti();
    // After sale orders were loaded into the order.
    void RicalcoloPerImportazioneOrdineCliente();

    // Line calculations; a line without the extra columns is left alone.
    void CalcolaQtaVuoti(hubparts::GridLine& line);
    void DoQuantity(hubparts::GridLine& line);
    void DoNrPedane(hubparts::GridLine& line);
    void DoCodicePedana(hubparts::GridLine& line);
    // Every line's pallets from its packs.
    void RicalcolaQtaPallet();
    // Every line's net goods; the argument is not used (an order copies no source's excise).
    void RicalcolaAccisa(int fromSource);
    void PreparaLinePerGestioneVuoti(hubparts::GridLine& line);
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
    bool CurrentLine(hubparts::GridLine& line) const override;
    void RecalculateOrderLine(hubparts::GridLine& line);
    void OnSupplierChanged();
    void OnItemChanged();
    void OnQuantityChanged();
    void OnUnitValueChanged();
    void OnCodicePedanaChanged();
    void OnNrPedaneChanged();
    void OnPedaneAutoChanged();
    void OnQuantityVuotiChanged();
};

}  // namespace cratespurchaseordershooks
