#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"

namespace erp {
class TItem;
}
namespace lendtables {
class TInterventionItems;
}

namespace lenditemshooks {

// The intervention plan of an item ("QV_InterventionItems"): the maintenance a lent good of
// the item needs, each row numbered by its position.
class TB_EXPORT DBTInterventionItems : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTInterventionItems)
public:
    explicit DBTInterventionItems(CAbstractFormDoc* document);

    erp::TItem* GetItem() const;
    lendtables::TInterventionItems* GetInterventionItems() const;
    lendtables::TInterventionItems* GetInterventionItems(int row) const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnDisableControlsForEdit() override;
    DataObj* OnCheckPrimaryKey(int row, SqlRecord* record) override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;
    void OnPrepareRow(int row, SqlRecord* record) override;
    DataObj* GetDuplicateKeyPos(SqlRecord* record) override;
    std::string GetDuplicateKeyMsg(SqlRecord* record) override;
};

}  // namespace lenditemshooks
