/*
 * Declares a reader that takes an item code and returns its goods data row, such as packs unit and
 * weights, as a typed record.
 */
#pragma once
#include "erp/items/TItemsGoodsData.h"
#include "tbgeneric/DataStr.h"
#include "tbges/TableReader.h"

class CBaseDocument;

namespace erp {

// Reads the goods data of an item.
class TRItemsGoodsData : public TableReader {
    DECLARE_DYNAMIC(TRItemsGoodsData)
public:
    explicit TRItemsGoodsData(CBaseDocument* document = nullptr);
    FindResult FindRecord(const DataStr& item);
    TItemsGoodsData* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    // The key of the latest FindRecord call.
    DataStr m_Item;
};

}  // namespace erp
