#pragma once
// The empties grid of a sale order or a customer quotation: the rows rebuilt from the lines
// and stored with the document, never posted; the grid frozen once the document has moved on
// in the sales cycle; and the line calculations (packs, pallets, excise, profitability) run
// as the user edits the lines, handed to the grids' shared GridLineCalculations. The two
// documents differ only as their grid kind says.
#include <memory>
#include <string>

#include "qvserver/components/CDGrigliaVuoti.h"
#include "qvserver/components/GridLine.h"
#include "qvserver/components/GridLineCalculations.h"
#include "qvserver/components/GridLineDocument.h"
#include "qvserver/components/OrdQuotaGridKind.h"
#include "tbgeneric/Export.h"

class DBTSlaveBuffered;
class SqlRecord;

namespace erp {
class CInvoiceDoc;
}  // namespace erp
namespace hubtables {
class TSaleLineAddOn;
}

namespace hubparts {

class TB_EXPORT CDOrdQuotaGrigliaVuoti : public CDGrigliaVuoti, protected GridLineDocument {
    DECLARE_DYNAMIC(CDOrdQuotaGrigliaVuoti)
public:
    explicit CDOrdQuotaGrigliaVuoti(const OrdQuotaGridKind& kind);
    ~CDOrdQuotaGrigliaVuoti() override;

    const OrdQuotaGridKind& GetKind() const { return m_Kind; }

    bool OnOkEdit() override { return true; }
    bool OnBeforeOkTransaction() override;
    bool OnOkTransaction() override;
    bool OnOkDelete() override;
    bool OnPrepareAuxData() override;
    bool OnValueTyped(CParsedCtrl*, DataObj* value) override {
        return m_Lines.TakesTypedValue(value);
    }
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
    void PreparaLinePerGestioneVuoti() { m_Lines.PreparaLinePerGestioneVuoti(); }
    // Only with pallets managed.
    void DoQuantity(SqlRecord* line);
    void DoNrPedane(SqlRecord* line);
    void DoCodicePedana(SqlRecord* line);
    void DoItem(SqlRecord* line);
    void DoUnitValue(SqlRecord* line);
    void CaricaDatiAccisa(SqlRecord* line);
    // With `fromQuotation` the order lines first take the excise of the quotation lines they
    // were loaded from.
    void RicalcolaAccisa(int fromQuotation = 0) { m_Lines.RicalcolaAccisa(fromQuotation != 0); }

    // Named events of the excise.
    void OnCalculateCustomAccisa(SqlRecord* line) { DoUnitValue(line); }
    void OnCaricaDatiAccisa(SqlRecord* line) { CaricaDatiAccisa(line); }

    // Handlers of the line controls and commands.
    void OnItemChanged() { m_Lines.OnItemChanged(); }
    void OnQuantityChanged(bool typed) { m_Lines.OnQuantityChanged(typed); }
    void OnUnitValueChanged() { m_Lines.OnUnitValueChanged(); }
    void OnDiscountChanged() { m_Lines.OnDiscountChanged(); }
    void OnCodicePedanaChanged() { m_Lines.OnCodicePedanaChanged(); }
    void OnNrPedaneChanged() { m_Lines.OnNrPedaneChanged(); }
    void OnPedaneAutoChanged() { m_Lines.OnPedaneAutoChanged(); }
    void OnRecalculateAccisa() { RicalcolaAccisa(0); }
    void OnSedeChanged();

protected:
    // The document's lines, price list and source excise come from the derived grid, as the
    // GridLineDocument the line calculations work on.
    virtual DataEnum HeaderCustSuppType() const = 0;
    virtual DataStr HeaderCustSupp() const = 0;
    // The host keeps no shipping data of orders and quotations yet: no branch.
    virtual DataStr ShippingBranch() const { return {}; }
    // The command map's entries of the host's line controls.
    void MapLineControls(std::initializer_list<UINT> items, std::initializer_list<UINT> quantities,
                         std::initializer_list<UINT> values, std::initializer_list<UINT> discounts);

    bool CurrentLine(GridLine& line) const { return m_Lines.CurrentLine(line); }
    void RefreshDataView();

private:
    std::string Method(const char* operation) const;
    bool IsFromCashReceipt() const;
    void FollowRenumberedLines();
    // The branch's own empties storage; empty when it has none or is not found.
    DataStr BranchStorage(const DataStr& branch);

    const OrdQuotaGridKind& m_Kind;
    GridLineCalculations m_Lines{*this, m_Kind, *this};
    // The save just made left the grid as it was, and the list says so.
    bool m_bBlockedNotice = false;
};

}  // namespace hubparts
