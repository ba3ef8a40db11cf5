#pragma once
#include <vector>

#include "erp/core/HostEnums.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/LoadedDocument.h"

namespace erp {

namespace ids {
// The frame's recalculation of the lines, which libraries handle.
inline constexpr UINT ReturnToSupplierRecalculation = 35235;
}  // namespace ids

// The goods sent back to a supplier: a sales document whose counterpart is a supplier.
class DReturnToSupplier : public DSaleDoc {
    DECLARE_DYNCREATE(DReturnToSupplier)
public:
    DataEnum GetDocTypeFromParam() const override {
        return DataEnum(enums::SaleDocReturnToSupplier);
    }
    std::string GetIDSDocumentName() const override { return "Return to supplier"; }

    // The two conditions under which the return moves the stock: an inventory reason, a
    // return inventory reason.
    bool IsInventoryToBeDone() const;
    bool IsReturnInventoryToBeDone() const;

    // The bills of lading whose lines the last load brought into the return, in the order
    // they were loaded; the loading form fills the list and empties it once the return has
    // recalculated.
    const std::vector<LoadedDocument>& GetLoadedBills() const { return m_LoadedBills; }
    void AddLoadedBill(const LoadedDocument& bill) { m_LoadedBills.push_back(bill); }
    void ClearLoadedBills() { m_LoadedBills.clear(); }

protected:
    bool OnAttachData() override;
    bool OnPrepareAuxData() override;

private:
    std::vector<LoadedDocument> m_LoadedBills;
};

}  // namespace erp
