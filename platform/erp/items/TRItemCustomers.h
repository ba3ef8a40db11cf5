/*
 * Declares a reader that keeps a customer and item key in a query object and gives back the row as
 * a typed record.
 */
#pragma once
#include "erp/items/ItemCustomersQuery.h"
#include "erp/items/TItemCustomers.h"
#include "tbgeneric/DataStr.h"
#include "tbges/TableReader.h"

class CBaseDocument;

namespace erp {

// Reads the data of an item for a customer.
class TRItemCustomers : public TableReader {
    DECLARE_DYNAMIC(TRItemCustomers)
public:
    explicit TRItemCustomers(CBaseDocument* document = nullptr);
    FindResult FindRecord(const DataStr& customer, const DataStr& item);
    TItemCustomers* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    // Set by FindRecord before the search starts; OnPrepareQuery and IsEmptyQuery then read it.
    ItemCustomersQuery m_Query;
};

}  // namespace erp
