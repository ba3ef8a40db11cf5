#pragma once
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbges/TableUpdater.h"

class CBaseDocument;
class CMessages;

namespace erp {

// One line of an inventory entry for change, by entry id and line (an entry id 0 is an empty
// query). The line's extra column sets travel with it.
class TUInventoryEntriesDetail : public TableUpdater {
    DECLARE_DYNAMIC(TUInventoryEntriesDetail)
public:
    explicit TUInventoryEntriesDetail(CBaseDocument* document = nullptr,
                                      CMessages* messages = nullptr);
    FindResult FindRecord(const DataLng& entryId, const DataInt& line, bool lock = false);
    TInventoryEntriesDetail* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override { return m_EntryId.IsEmpty(); }

private:
    DataLng m_EntryId;
    DataInt m_Line;
};

}  // namespace erp
