/*
 * Declares the updating counterpart of TRItemSuppliers, with the same key and record type but a
 * lock choice on each search and an optional message collector.
 */
#pragma once
#include "erp/items/ItemSuppliersQuery.h"
#include "erp/items/TItemSuppliers.h"
#include "tbgeneric/DataStr.h"
#include "tbges/TableUpdater.h"

class CBaseDocument;
class CMessages;

namespace erp {

// Updates the supplier data of an item.
class TUItemSuppliers : public TableUpdater {
    DECLARE_DYNAMIC(TUItemSuppliers)
public:
    explicit TUItemSuppliers(CBaseDocument* document = nullptr, CMessages* messages = nullptr);
    // The key order is item, then supplier, the reverse of TUItemCustomers' partner-first order.
    FindResult FindRecord(const DataStr& item, const DataStr& supplier, bool lock);
    TItemSuppliers* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    ItemSuppliersQuery m_Query;
};

}  // namespace erp
