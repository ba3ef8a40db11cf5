#pragma once
#include <memory>
#include <string>

#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/HotKeyLink.h"

namespace erp {
class TSaleDocDetail;
}

namespace hubtables {

class TSaleDocDetailAddOn;

// The delivered-quantity lookups of both families: per label line and customer, the quantity
// delivered on the host's sales documents, delivery notes and accompanying invoices less
// returns from the customer.
class TB_EXPORT SSCCDeliveredLookup : public HotKeyLink {
    DECLARE_DYNAMIC(SSCCDeliveredLookup)
public:
    ~SSCCDeliveredLookup() override;

    void SetCustomer(const DataStr& customer) { m_Customer = customer; }
    void SetItem(const DataStr& item) { m_Item = item; }
    void SetLot(const DataStr& lot) { m_Lot = lot; }
    void SetQty(const DataQty& qty) { m_Qty = qty; }
    // The delivered quantity of the row last formatted for the drop-down list.
    DataQty GetQty() const { return m_Qty; }

protected:
    // The columns of the family's line record.
    struct Columns {
        DataStr& code;
        DataInt& line;
        DataStr& item;
        DataStr& lot;
    };

    SSCCDeliveredLookup(const CRuntimeClass* recordClass, const std::string& documentNamespace);
    virtual Columns GetColumns() const = 0;
    // The family's label column among the sales line's extra columns.
    virtual DataStr& GetSaleLineCode(TSaleDocDetailAddOn& addOn) const = 0;
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) override;
    // Keeps the row's summed quantity for GetQty.
    std::string FormatDelivered(const DataStr& code, const DataStr& lot);

private:
    DataStr m_Customer;
    DataStr m_Item;
    DataStr m_Lot;
    DataQty m_Qty;
    std::unique_ptr<erp::TSaleDocDetail> m_pSaleDocDetail;
};

}  // namespace hubtables
