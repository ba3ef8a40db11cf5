#pragma once
#include "erp/items/TItemsPriceLists.h"
#include "tbges/DBTSlaveBuffered.h"

namespace erp {

// The sale price lists of the document's item, by list, validity date and quantity (a key
// given twice is refused by the table's unique index). The stand-in has no enhanced
// price-list record: the rows are the table's own records.
class DBTItemsPriceLists : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTItemsPriceLists)
public:
    explicit DBTItemsPriceLists(CAbstractFormDoc* document);
    // The prototype the grid's columns are bound to.
    TItemsPriceLists* GetItemsPriceLists() const;
    TItemsPriceLists* GetItemsPriceLists(int row) const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;
    DataObj* OnCheckPrimaryKey(int row, SqlRecord* record) override;
};

}  // namespace erp
