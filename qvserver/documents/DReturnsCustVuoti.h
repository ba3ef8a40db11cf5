#pragma once
// The empties-only return from customer ("ReturnsFromCustomer"): every return of this class
// is stored with the type 148:18, and a new one opened with a window proposes the
// parameters' return-on-sale reason. Attached to by the class name "DReturnsCustVuoti".
#include <string>

#include "erp/inventory/HKLInventoryReasons.h"
#include "erp/sales/DReturnsFromCustomer.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

namespace hubforms {

// The document type of the empties-only returns (148:18, stored as 9699346).
inline constexpr WORD kReturnsCustVuotiTypeTag = 148;
inline constexpr WORD kReturnsCustVuotiTypeItem = 18;

class TB_EXPORT DReturnsCustVuoti : public erp::DReturnsFromCustomer {
    DECLARE_DYNCREATE(DReturnsCustVuoti)
public:
    std::string GetIDSDocumentName() const override;
    DataEnum GetDocTypeFromParam() const override;

    // The parameters' return-on-sale reason, as read when the document attached its data.
    const DataStr& GetReturnOnSaleReason() const { return m_ReturnOnSaleReason; }
    // The lookup of the header's inventory reason, whose description the form shows.
    erp::HKLInventoryReasons* GetHKLInventoryReasons() const { return m_pHKLInventoryReasons; }

protected:
    bool OnAttachData() override;
    bool OnPrepareAuxData() override;

private:
    DataStr m_ReturnOnSaleReason;
    erp::HKLInventoryReasons* m_pHKLInventoryReasons = nullptr;
};

}  // namespace hubforms
