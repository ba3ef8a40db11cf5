#pragma once
#include "qvserver/dbl/TWines.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTSlave.h"

namespace erp {
class TItem;
}

namespace hubitemshooks {

// The item's row of "QV_Wines": stored with every item saved, wines or not.
class TB_EXPORT DBTWines : public DBTSlave {
    DECLARE_DYNAMIC(DBTWines)
public:
    DBTWines(const CRuntimeClass* recordClass, CAbstractFormDoc* document);

    hubtables::TWines* GetWines() const;
    erp::TItem* GetItem() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool OnCheckPrimaryKey() override { return true; }
    void OnPreparePrimaryKey() override;
    bool IsEmptyData() override { return false; }
};

}  // namespace hubitemshooks
