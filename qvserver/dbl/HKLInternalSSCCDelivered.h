#pragma once
#include <memory>
#include <string>

#include "qvserver/dbl/TInternalSSCCDetail.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/HotKeyLink.h"

namespace erp {
class TSaleDocDetail;
}

namespace hubtables {

class TSaleDocDetailAddOn;

// Per internal label line and customer, the quantity delivered on the host's sales documents:
// delivery notes and accompanying invoices less returns from the customer.
class TB_EXPORT HKLInternalSSCCDelivered : public HotKeyLink {
    DECLARE_DYNCREATE(HKLInternalSSCCDelivered)
public:
    HKLInternalSSCCDelivered();
    ~HKLInternalSSCCDelivered() override;

    void SetCustomer(const DataStr& customer) { m_Customer = customer; }
    void SetItem(const DataStr& item) { m_Item = item; }
    void SetLot(const DataStr& lot) { m_Lot = lot; }
    void SetQty(const DataQty& qty) { m_Qty = qty; }
    // The delivered quantity of the row last formatted for the drop-down list.
    DataQty GetQty() const { return m_Qty; }

    TInternalSSCCDetail* GetRecord() const;
    std::string FormatComboItem(SqlRecord* record) override;
    DataObj* GetDataObj() const override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) override;

private:
    TSaleDocDetailAddOn* GetSaleLineAddOn() const;

    DataStr m_Customer;
    DataStr m_Item;
    DataStr m_Lot;
    DataQty m_Qty;
    std::unique_ptr<erp::TSaleDocDetail> m_pSaleDocDetail;
};

}  // namespace hubtables
