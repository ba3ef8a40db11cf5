#pragma once
// The empties grid of a sale order or a customer quotation: the rows rebuilt from the lines
// and stored with the document, never posted; the grid frozen once the document has moved on
// in the sales cycle; and the line calculations (packs, pallets, excise, profitability) run
// as the user edits the lines. The two documents differ only as their grid kind says.
#include <memory>
#include <string>

#include "qvserver/components/CDGrigliaVuoti.h"
#include "qvserver/saleordersaddons/OrdQuotaGridKind.h"
#include "tbgeneric/Export.h"

class DBTSlaveBuffered;
class SqlRecord;

namespace erp {
class CInvoiceDoc;
class TRItemsComparableUoM;
}  // namespace erp
namespace hubtables {
class TSaleLineAddOn;
}

namespace hubsaleordershooks {

// One order or quotation line as the grid reads and writes it.
struct GridLine {
    SqlRecord* record = nullptr;
    DataLng* docId = nullptr;
    DataInt* line = nullptr;
    DataLng* refDocId = nullptr;
    DataInt* refLine = nullptr;
    DataEnum* lineType = nullptr;
    DataStr* item = nullptr;
    DataStr* uom = nullptr;
    DataQty* qty = nullptr;
    DataStr* packsUoM = nullptr;
    DataQty* packs = nullptr;
    DataMon* unitValue = nullptr;
    DataStr* discountFormula = nullptr;
    DataMon* netPrice = nullptr;
    DataMon* amount = nullptr;
    // Null when the line has no extra columns.
    hubtables::TSaleLineAddOn* addOn = nullptr;
};

template <class TLine>
GridLine MakeGridLine(TLine& line, DataLng& docId, hubtables::TSaleLineAddOn* addOn) {
    return GridLine{&line,
                    &docId,
                    &line.Line,
                    &line.ReferenceDocId,
                    &line.ReferenceLine,
                    &line.LineType,
                    &line.Item,
                    &line.UoM,
                    &line.Qty,
                    &line.PacksUoM,
                    &line.Packs,
                    &line.UnitValue,
                    &line.DiscountFormula,
                    &line.NetPrice,
                    &line.TaxableAmount,
                    addOn};
}

class TB_EXPORT CDOrdQuotaGrigliaVuoti : public hubparts::CDGrigliaVuoti {
    DECLARE_DYNAMIC(CDOrdQuotaGrigliaVuoti)
public:
    explicit CDOrdQuotaGrigliaVuoti(const OrdQuotaGridKind& kind);
    ~CDOrdQuotaGrigliaVuoti() override;

    const OrdQuotaGridKind& GetKind() const { return m_Kind; }

    bool OnOkEdit() override { return true; }
    bool OnBeforeOkTransaction() override;
    bool OnPrepareAuxData() override;
    void Customize() override;
    void CustomizeBodyEdit(CBodyEdit* bodyEdit) override;
    void OnDisableControlsForEdit() override;
    void OnGoInBrowseMode() override;

    // 1 done (or nothing to do for a cash receipt's order), 0 refused: the document has moved
    // on in the sales cycle.
    int GeneraRigheVuoti() override;
    void CalcolaQtaVuoti() override;
    DataEnum RitornaDocType() override;
    DataStr RitornaTransporter() override { return {}; }
    DataStr RitornaStorageVuoti() override;

    // The document has moved on in the sales cycle: its grid stays as it is.
    virtual bool IsBlocked() const = 0;
    int GetRigheGenerate() const { return m_bRigheGenerate; }

    // Line calculations; a record that is no line of the document does nothing.
    void CalcolaQtaVuoti(SqlRecord* line);
    void PreparaLinePerGestioneVuoti();
    void DoQuantity(SqlRecord* line);
    void DoNrPedane(SqlRecord* line);
    void DoCodicePedana(SqlRecord* line);
    void DoItem(SqlRecord* line);
    void DoUnitValue(SqlRecord* line);
    void CaricaDatiAccisa(SqlRecord* line);
    // With `fromQuotation` the order lines first take the excise of the quotation lines they
    // were loaded from.
    void RicalcolaAccisa(int fromQuotation = 0);

    // Named events of the excise.
    void OnCalculateCustomAccisa(SqlRecord* line) { DoUnitValue(line); }
    void OnCaricaDatiAccisa(SqlRecord* line) { CaricaDatiAccisa(line); }

    // Handlers of the line controls and commands.
    void OnItemChanged();
    void OnQuantityChanged();
    void OnUnitValueChanged();
    void OnDiscountChanged();
    void OnCodicePedanaChanged();
    void OnNrPedaneChanged();
    void OnPedaneAutoChanged();
    void OnRecalculateAccisa() { RicalcolaAccisa(0); }
    void OnSedeChanged();

protected:
    virtual erp::CInvoiceDoc* GetInvoiceDoc() const = 0;
    virtual DBTSlaveBuffered* GetLinesDBT() const = 0;
    virtual bool LineOf(SqlRecord* record, GridLine& line) const = 0;
    virtual DataStr HeaderPriceList() const = 0;
    virtual DataEnum HeaderCustSuppType() const = 0;
    virtual DataStr HeaderCustSupp() const = 0;
    // The host keeps no shipping data of orders and quotations yet: no branch.
    virtual DataStr ShippingBranch() const { return {}; }
    // The order line's excise as the quotation line it came from has it.
    virtual void CopyExciseFromQuotation(GridLine& /*line*/) {}
    // The command map's entries of the host's line controls.
    void MapLineControls(std::initializer_list<UINT> items, std::initializer_list<UINT> quantities,
                         std::initializer_list<UINT> values, std::initializer_list<UINT> discounts);

    bool CurrentLine(GridLine& line) const;
    void RefreshDataView();

private:
    std::string Method(const char* operation) const;
    bool IsFromCashReceipt() const;
    bool IsReturnEmptyItem(const DataStr& item) const;
    // Found: the item has the unit (its container may be empty).
    bool ContainerOfUoM(const DataStr& item, const DataStr& uom, DataStr& container);
    bool IsContainerOrBill(const DataStr& code);
    bool HasExcise(const DataStr& item);
    // The branch's own empties storage; empty when it has none or is not found.
    DataStr BranchStorage(const DataStr& branch);
    void IncludiRiga(GridLine& line);
    void BaseQuantity(GridLine& line);
    void ApplyExcise(GridLine& line, bool refresh);
    void NotifyPallets(UINT targetId);

    const OrdQuotaGridKind& m_Kind;
    // The save just made left the grid as it was, and the list says so.
    bool m_bBlockedNotice = false;
    std::unique_ptr<erp::TRItemsComparableUoM> m_pTRComparableUoM;
};

}  // namespace hubsaleordershooks
