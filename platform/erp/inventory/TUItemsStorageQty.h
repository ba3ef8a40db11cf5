#pragma once
#include "erp/inventory/ItemsStorageQtyQuery.h"
#include "erp/inventory/TItemsStorageQty.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataStr.h"
#include "tbges/TableUpdater.h"

class CBaseDocument;
class CMessages;

namespace erp {

// Updates the quantities of an item in a storage, for a specificator, in one fiscal period.
// Every writer of a stock row stores it through Store: a period's row that neither opens with,
// moves nor holds anything is never kept.
class TUItemsStorageQty : public TableUpdater {
    DECLARE_DYNAMIC(TUItemsStorageQty)
public:
    explicit TUItemsStorageQty(CBaseDocument* document = nullptr, CMessages* messages = nullptr);
    FindResult FindRecord(const DataInt& fiscalYear, const DataInt& fiscalPeriod,
                          const DataStr& item, const DataStr& storage,
                          const DataEnum& specificatorType, const DataStr& specificator, bool lock);
    TItemsStorageQty* GetRecord() const;
    // Writes the row found by the last FindRecord, or the new one whose keys the caller set
    // after NOT_FOUND; one that holds nothing (StockYears::HoldsNothing) is removed, or never
    // made. False when the row could not be written or removed.
    bool Store();

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    ItemsStorageQtyQuery m_Query;
    bool m_bFound = false;
};

}  // namespace erp
