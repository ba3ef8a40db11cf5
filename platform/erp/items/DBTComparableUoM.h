#pragma once
#include <string>

#include "erp/items/TItemsComparableUoM.h"
#include "tbges/DBTSlaveBuffered.h"

namespace erp {

// The units of measure of the document's item, one row each, by unit code.
class DBTComparableUoM : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTComparableUoM)
public:
    explicit DBTComparableUoM(CAbstractFormDoc* document);
    TItemsComparableUoM* GetComparableUoM(int row) const;
    TItemsComparableUoM* GetPrototype() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;
    DataObj* OnCheckPrimaryKey(int row, SqlRecord* record) override;
    DataObj* GetDuplicateKeyPos(SqlRecord* record) override;
    std::string GetDuplicateKeyMsg(SqlRecord* record) override;
};

}  // namespace erp
