#pragma once
#include "erp/inventory/TLots.h"
#include "tbges/DBTSlaveBuffered.h"

namespace erp {

// The inventory lots of the document's item, by lot; a lot without code, or a code given
// twice, refuses the save.
class DBTLots : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTLots)
public:
    explicit DBTLots(CAbstractFormDoc* document);
    // The record the grid's columns are bound to.
    TLots* GetLots() const { return dynamic_cast<TLots*>(GetRecord()); }

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;
    DataObj* OnCheckPrimaryKey(int row, SqlRecord* record) override;
    DataObj* GetDuplicateKeyPos(SqlRecord* record) override;
    std::string GetDuplicateKeyMsg(SqlRecord* record) override;
};

}  // namespace erp
