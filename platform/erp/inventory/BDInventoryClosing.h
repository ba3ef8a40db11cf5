#pragma once
// The inventory closing ("ERP.Inventory.BatchDocuments.InventoryClosing"): carries each item's
// quantity on hand at the end of a fiscal year into the next year's fiscal data (period 1,
// every storage) as its opening quantity, valued at the year's last cost, with the year's
// costs (YearOpening), and records the year as closed, even when no item has anything to carry:
// from then on a save that moves the year's stock writes the openings again itself. Run again
// on a closed year with nothing to carry, it fails, having nothing to do. The run is one
// transaction. Each row written goes
// to the client documents (OnDuringBatchExecute); while it does, the current fiscal-data record is
// the row as the closing carries it: the closed year's last row (its extra columns too) with the
// new year's keys and opening.
#include <memory>

#include "erp/items/TItemsFiscalData.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

namespace inventory_closing_ids {
inline constexpr UINT IDD_INVENTORY_CLOSING = 7920;
inline constexpr UINT IDC_CLOSING_FISCAL_YEAR = 7921;
}  // namespace inventory_closing_ids

inline constexpr const char* kInventoryClosingNamespace =
    "Document.ERP.Inventory.BatchDocuments.InventoryClosing";

class TB_EXPORT BDInventoryClosing : public CAbstractFormDoc {
    DECLARE_DYNCREATE(BDInventoryClosing)
public:
    BDInventoryClosing();

    // The fiscal year closed; the application date's when the closing opens.
    DataInt FiscalYear;

    TItemsFiscalData* GetCurrentFiscalData() const { return m_pCurrent.get(); }
    int GetClosedItems() const { return m_nClosed; }

protected:
    void OnBatchExecute() override;

private:
    bool WriteOpening();

    std::unique_ptr<TItemsFiscalData> m_pCurrent;
    int m_nClosed = 0;
};

class CInventoryClosingView : public CMasterFormView {
    DECLARE_DYNCREATE(CInventoryClosingView)
public:
    CInventoryClosingView()
        : CMasterFormView("InventoryClosing", inventory_closing_ids::IDD_INVENTORY_CLOSING) {}
    void BuildDataControlLinks() override;
};

}  // namespace erp
