#pragma once
#include <string>

#include "erp/sales/TSaleOrdDetails.h"
#include "tbgeneric/DataLng.h"
#include "tbges/HotKeyLink.h"

namespace erp {

// Sale-order lines by their position (Line): those of one order once it is set
// (SetSelIDOrdCustomer), of every order before. A search by description lists the lines whose
// description begins with the text.
class HKLSaleOrdDetails : public HotKeyLink {
    DECLARE_DYNCREATE(HKLSaleOrdDetails)
public:
    HKLSaleOrdDetails();
    TSaleOrdDetails* GetRecord() const;
    DataObj* GetDataObj() const override;
    // Takes effect at the next search.
    void SetSelIDOrdCustomer(const DataLng& saleOrdId) { m_SaleOrdId = saleOrdId; }
    const DataLng& GetSelIDOrdCustomer() const { return m_SaleOrdId; }
    // The position, the item and the description.
    std::string FormatComboItem(SqlRecord* record) override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* value, SelectionType selectionType) override;

private:
    DataLng m_SaleOrdId;
};

}  // namespace erp
