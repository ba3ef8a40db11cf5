#pragma once
#include <string>

#include "erp/inventory/TInventoryEntriesDetail.h"
#include "tbges/DBTSlaveBuffered.h"

namespace erp {

class TInventoryEntries;

// The entry's lines. A line keeps the number it was given; a line without one takes the
// next after the highest. Storing the lines moves the item-storage quantities: the lines as
// they were stored go out, for the entry as it was stored, and the lines being stored come
// in, as the entry's reason says; deleting them takes them out.
class DBTInventoryEntriesDetail : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTInventoryEntriesDetail)
public:
    explicit DBTInventoryEntriesDetail(CAbstractFormDoc* document);
    TInventoryEntriesDetail* GetLine(int row) const;
    TInventoryEntriesDetail* GetOldLine(int row) const;
    TInventoryEntriesDetail* GetPrototype() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPrepareRow(int row, SqlRecord* record) override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;
    DataObj* OnCheckPrimaryKey(int row, SqlRecord* record) override;
    DataObj* GetDuplicateKeyPos(SqlRecord* record) override;
    std::string GetDuplicateKeyMsg(SqlRecord* record) override;

    void StoreData(bool newRecord) override;
    void DeleteData() override;
    // The highest number of the lines + 1.
    int NextLineNo() const;

private:
    TInventoryEntries* GetEntries() const;
    TInventoryEntries* GetOldEntries() const;
    void UnpostStoredLines();
};

}  // namespace erp
