/*
 * Declares an updater that holds the four parts of a price row's key, so that a change reaches
 * that row and not merely the price in force.
 */
#pragma once
#include "erp/items/TItemsPriceLists.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbges/TableUpdater.h"

class CBaseDocument;
class CMessages;

namespace erp {

// Updates one price of an item by its whole key.
class TUItemsPriceLists : public TableUpdater {
    DECLARE_DYNAMIC(TUItemsPriceLists)
public:
    explicit TUItemsPriceLists(CBaseDocument* document = nullptr, CMessages* messages = nullptr);
    // validFrom is the row's own start date, not a day on which the price applies.
    FindResult FindRecord(const DataStr& item, const DataStr& priceList, const DataDate& validFrom,
                          const DataQty& qty, bool lock);
    TItemsPriceLists* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataStr m_Item;
    DataStr m_PriceList;
    DataDate m_ValidFrom;
    DataQty m_Qty;
};

}  // namespace erp
