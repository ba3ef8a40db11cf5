#pragma once
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "tbges/TableReader.h"

class CBaseDocument;

namespace erp {

// The line of an inventory entry that was posted from a sales document's line.
class TRInventoryEntriesDetailForLineAndDocId : public TableReader {
    DECLARE_DYNAMIC(TRInventoryEntriesDetailForLineAndDocId)
public:
    explicit TRInventoryEntriesDetailForLineAndDocId(CBaseDocument* document = nullptr);
    FindResult FindRecord(const DataLng& entryId, const DataLng& saleDocId,
                          const DataInt& saleDocLine);
    TInventoryEntriesDetail* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataLng m_EntryId;
    DataLng m_SaleDocId;
    DataInt m_SaleDocLine;
};

}  // namespace erp
