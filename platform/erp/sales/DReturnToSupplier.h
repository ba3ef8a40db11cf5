#pragma once
#include "erp/core/HostEnums.h"
#include "erp/sales/DSaleDoc.h"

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

protected:
    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
};

}  // namespace erp
