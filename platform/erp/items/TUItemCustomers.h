/*
 * Declares the updating counterpart of TRItemCustomers, with the same key and record type but a
 * lock choice on each search and an optional message collector.
 */
#pragma once
#include "erp/items/ItemCustomersQuery.h"
#include "erp/items/TItemCustomers.h"
#include "tbgeneric/DataStr.h"
#include "tbges/TableUpdater.h"

class CBaseDocument;
class CMessages;

namespace erp {

// Updates the data of an item for a customer.
class TUItemCustomers : public TableUpdater {
    DECLARE_DYNAMIC(TUItemCustomers)
public:
    explicit TUItemCustomers(CBaseDocument* document = nullptr, CMessages* messages = nullptr);
    // The lock argument has no default, so each caller must choose.
    FindResult FindRecord(const DataStr& customer, const DataStr& item, bool lock);
    TItemCustomers* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    ItemCustomersQuery m_Query;
};

}  // namespace erp
