#pragma once
// The purchase empties grid on the host's returns to suppliers: the grid rebuilt from the
// return's lines on the returned side, the lines' extra columns, the empties tab and the
// "Riepilogato" check box. A summarised return keeps its grid; a return never posts a delivery
// or a one-way movement, and posts its return only under a return reason.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "qvserver/components/GridLine.h"
#include "qvserver/components/GridLineKind.h"
#include "tbgeneric/Export.h"
#include "vodezazeduvaz/purchasesaddons/CDGrigliaVuotiAcq.h"
#include "vodezazeduvaz/purchasesaddons/PurchaseLineCalculations.h"
#include "vodezazeduvaz/purchasesaddons/PurchaseLineDocument.h"

class CBodyEdit;

namespace erp {
class DReturnToSupplier;
struct LoadedDocument;
class TSaleDoc;
class TSaleDocDetail;
}  // namespace erp

namespace cratespurchaseshooks {

class TB_EXPORT CDReturnSupp : public CDGrigliaVuotiAcq, public PurchaseLineDocument {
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
    bool GeneraRigheVuoti() override;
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
    PurchaseLineCalculations& LineCalculations() { return m_Lines; }
    // The return's side of them.
    bool CurrentLine(hubparts::GridLine& line) const override;
    std::vector<hubparts::GridLine> Lines() override;
    hubparts::GridLine LineOf(erp::TSaleDocDetail& record) const;
    void RecalculateLine(hubparts::GridLine& line) override;
    // The line's packs as the host counts them on its pallet unit, and the return's goods totals.
    void UpdateWeights(hubparts::GridLine& line) override;
    // The packs unit the item's goods data give purchases, the line priced again.
    void PrepareLine(hubparts::GridLine& line) override;
    DataStr PalletSupplier(const hubparts::GridLine& line) override;
    // A return bears the excise of the purchase line it sends back.
    void CopyExciseFromSource(hubparts::GridLine& line, hubparts::GridLineExtras& extras) override;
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
    bool PostsOneWay() const override { return false; }
    DataStr LineSupplier(const hubparts::GridLine& line) override;
    void ReportExtraFailure(const char* failure) override;
    // The bill of lading being carried over, while the recalculation after a load runs.
    bool SourceOf(SeldocumentType kind, DataLng& id, DataEnum& type) override;

private:
    void OnSupplierChanged();
    void CopyPalletFromSource(const erp::TSaleDocDetail& record,
                              const hubparts::GridLineExtras& extras);

    const erp::LoadedDocument* m_pLoadedBill = nullptr;
    PurchaseLineCalculations m_Lines{*this, hubparts::PurchaseReturnLineKind(), *this};
};

}  // namespace cratespurchaseshooks
