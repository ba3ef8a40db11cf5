/*
 * Declares a reader that keeps an item and supplier key in a query object and gives back the row
 * as a typed record.
 */
#pragma once
#include "erp/items/ItemSuppliersQuery.h"
#include "erp/items/TItemSuppliers.h"
#include "tbgeneric/DataStr.h"
#include "tbges/TableReader.h"

class CBaseDocument;

namespace erp {

// Reads the supplier data of an item.
class TRItemSuppliers : public TableReader {
    DECLARE_DYNAMIC(TRItemSuppliers)
public:
    explicit TRItemSuppliers(CBaseDocument* document = nullptr);
    // The item comes first here, whereas TRItemCustomers takes it second; both arguments are
    // DataStr, so swapped ones still compile.
    FindResult FindRecord(const DataStr& item, const DataStr& supplier);
    TItemSuppliers* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    ItemSuppliersQuery m_Query;
};

}  // namespace erp
