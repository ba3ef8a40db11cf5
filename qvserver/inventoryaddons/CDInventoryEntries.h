#pragma once
#include "tbgeneric/DataMon.h"
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class DInventoryEntries;
class TInventoryEntriesDetail;
}  // namespace erp

namespace hubstockhooks {

// Inventory entries that move goods sold or ordered take, when the module manages excise
// duties, the sale price that the source sales or sale-order line computed with the excise.
class TB_EXPORT CDInventoryEntries : public CClientDoc {
    DECLARE_DYNCREATE(CDInventoryEntries)
public:
    CDInventoryEntries();

    bool OnAttachData() override;
    bool OnOkTransaction() override;

private:
    bool IsToBePriced() const;
    // The source line's sale price; empty when the source or its price is missing.
    DataMon SalePriceOf(const erp::TInventoryEntriesDetail& line) const;

    erp::DInventoryEntries* m_pServerDoc = nullptr;
};

}  // namespace hubstockhooks
