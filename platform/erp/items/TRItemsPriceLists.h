#pragma once
#include "erp/items/TItemsPriceLists.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbges/RowsetReader.h"

class CBaseDocument;

namespace erp {

// Reads the price of an item in a price list that holds on a date for a quantity: of the rows
// valid from that date or earlier and from that quantity or less, the latest date, then the
// highest quantity.
class TRItemsPriceLists : public RowsetReader {
    DECLARE_DYNAMIC(TRItemsPriceLists)
public:
    explicit TRItemsPriceLists(CBaseDocument* document = nullptr);
    FindResult FindRecord(const DataStr& item, const DataStr& priceList, const DataDate& date,
                          const DataQty& qty);
    TItemsPriceLists* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataStr m_Item;
    DataStr m_PriceList;
    DataDate m_Date;
    DataQty m_Qty;
};

}  // namespace erp
