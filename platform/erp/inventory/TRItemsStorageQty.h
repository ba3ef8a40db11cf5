#pragma once
#include "erp/inventory/ItemsStorageQtyQuery.h"
#include "erp/inventory/TItemsStorageQty.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataStr.h"
#include "tbges/TableReader.h"

class CBaseDocument;

namespace erp {

// Reads the quantities of an item in a storage, for a specificator, in one fiscal period.
class TRItemsStorageQty : public TableReader {
    DECLARE_DYNAMIC(TRItemsStorageQty)
public:
    explicit TRItemsStorageQty(CBaseDocument* document = nullptr);
    FindResult FindRecord(const DataInt& fiscalYear, const DataInt& fiscalPeriod,
                          const DataStr& item, const DataStr& storage,
                          const DataEnum& specificatorType, const DataStr& specificator);
    TItemsStorageQty* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    ItemsStorageQtyQuery m_Query;
};

}  // namespace erp
