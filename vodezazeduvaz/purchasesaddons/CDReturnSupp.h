#pragma once
// The purchase empties grid on the host's returns to suppliers: the grid rebuilt from the
// return's lines on the returned side, the lines' extra columns, the empties tab and the
// "Riepilogato" check box. A summarised return keeps its grid; a return never posts a delivery
// or a one-way movement, and posts its return only under a return reason.
#include <map>
#include <string>
#include <utility>

#include "qvserver/components/GridLine.h"
#include "tbgeneric/Export.h"
#include "vodezazeduvaz/purchasesaddons/CDGrigliaVuotiAcq.h"

class CBodyEdit;

namespace erp {
class DReturnToSupplier;
struct LoadedDocument;
class TSaleDoc;
class TSaleDocDetail;
}  // namespace erp

namespace cratespurchaseshooks {

class TB_EXPORT CDReturnSupp : public CDGrigliaVuotiAcq {
    DECLARE_DYNCREATE(CDReturnSupp)
public:
    static constexpr const char* kSummarisedNotice =
        "Il documento è già inserito in un passaggio successivo del ciclo passivo";
    static constexpr UINT IDC_RIEPILOGATO = 42391;

    CDReturnSupp();

    erp::DReturnToSupplier* GetReturn() const;
    erp::TSaleDoc* GetHeader() const;

    DataStr RitornaSupplier() override;
    DataLng RitornaDocument_Id() override;
    DataEnum RitornaDocType() override;
    DataDate RitornaDocDate() override;
    DataStr RitornaDocNumber() override;
    void FillEntryFromDocument(erp::TInventoryEntries& entry,
                               const erp::TInventoryReasons& reason) override;

    // False, the grid untouched, when the return is summarised.
    bool GeneraRigheVuoti();
    void RicalcoloVuoti();
    // Something to post: grid rows, on a return that moves the stock or whose goods stand
    // posted.
    bool AlmenoUnVuoto() override;
    // Under its inventory reason or its return inventory reason.
    bool MovesStock() override;
    // Issued by an earlier save; being issued by this one.
    bool IsHeaderReady() override;
    bool IsDocumentReady() override;
    // The return's own sales document type.
    DataEnum RitornaSourceDocType() override;
    void CheckTabbedActive();

    // Line calculations; a line without the extra columns is left alone.
    // The base quantity from the packs, then the grid rebuilt.
    void CalcolaQtaVuotiReturnSupp(hubparts::GridLine& line);
    // The pallets from the packs.
    void DoQuantity(hubparts::GridLine& line);
    void RicalcolaQtaPallet();
    // The packs from the pallets (whole packs), then the quantity and the grid.
    void DoNrPedane(hubparts::GridLine& line);
    // A pallet unit chosen: one pallet, or as many as the packs fill; a unit that stands for
    // no container of the supplier is reported.
    void DoCodicePedana(hubparts::GridLine& line);
    hubparts::GridLine LineOf(erp::TSaleDocDetail& record) const;
    // The item's pallet defaults and packs unit, then the line priced.
    void DoItem(hubparts::GridLine& line);
    // Every line's net goods, price with excise and amount; a line with excise takes the
    // components of the purchase line it sends back.
    void RicalcolaAccisa();
    // The host's calculation of every priced line, each followed by the whole document's.
    // Offered to other libraries; the return itself never calls it.
    void ReCalculateLine();

    // After bills of lading were loaded into the return: the grid rebuilt with what the
    // user typed on each bill's grid, the pallets and the excise worked out again, and a
    // notice when the grid has rows.
    void RicalcoloPerReturnSupp();

    // The named events other libraries fire with a line.
    void OnCalculateCustomAccisa(erp::TSaleDocDetail* line);
    void OnCaricaDatiAccisa(erp::TSaleDocDetail* line);

    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    bool OnBeforeOkTransaction() override;
    bool OnOkTransaction() override;
    void OnGoInBrowseMode() override;
    void OnDisableControlsAlways() override;
    void Customize() override;
    void CustomizeBodyEdit(CBodyEdit* bodyEdit) override;
    void OnBuildDataControlLinks(CAbstractFormView* view) override;
    using CDGrigliaVuotiAcq::OnBuildDataControlLinks;

protected:
    bool IsReturnDocument() const override { return true; }
    DataStr LineSupplier(const hubparts::GridLine& line) override;
    void ReportExtraFailure(const char* failure) override;
    // The bill of lading being carried over, while the recalculation after a load runs.
    bool SourceOf(SeldocumentType kind, DataLng& id, DataEnum& type) override;

private:
    void OnSupplierChanged();
    bool CurrentLine(hubparts::GridLine& line) const override;
    void RecalculateLine(hubparts::GridLine& line);
    void CopyPalletFromSource(const erp::TSaleDocDetail& record,
                              const hubparts::GridLineExtras& extras);
    void OnItemChanged();
    void OnQuantityChanged();
    void OnUnitValueChanged();
    void OnNrColliChanged();
    void OnCodicePedanaChanged();
    void OnNrPedaneChanged();
    void OnPedaneAutoChanged();

    const erp::LoadedDocument* m_pLoadedBill = nullptr;
};

}  // namespace cratespurchaseshooks
