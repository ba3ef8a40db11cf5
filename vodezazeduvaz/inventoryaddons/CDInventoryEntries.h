#pragma once
#include "tbgeneric/DataMon.h"
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class DInventoryEntries;
class TInventoryEntriesDetail;
}  // namespace erp

namespace cratesstockhooks {

// A supplier's inventory entry takes, for each line that comes from a purchase document, a
// purchase order or a sales document (a return to the supplier), the unit price that the
// empties modules stored on that source line: its purchase price with the excise, or the
// sales line's price. The entries of the module's own empties reasons keep their values.
class TB_EXPORT CDInventoryEntries : public CClientDoc {
    DECLARE_DYNCREATE(CDInventoryEntries)
public:
    CDInventoryEntries();

    bool OnOkTransaction() override;
    bool OnAttachData() override;

private:
    bool IsToBeValued() const;
    // The source line's price; empty when the source, its extra columns or its price is
    // missing.
    DataMon SourcePriceOf(const erp::TInventoryEntriesDetail& line) const;
    DataMon PurchaseLinePrice(const erp::TInventoryEntriesDetail& line) const;
    DataMon SaleLinePrice(const erp::TInventoryEntriesDetail& line) const;
    DataMon PurchaseOrderLinePrice(const erp::TInventoryEntriesDetail& line) const;

    erp::DInventoryEntries* m_pServerDoc = nullptr;
};

}  // namespace cratesstockhooks
