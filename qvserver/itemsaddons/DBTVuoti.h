#pragma once
#include "qvserver/dbl/TVuoti.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTSlave.h"

namespace erp {
class TItem;
}

namespace hubitemshooks {

// The item's row of "QV_SaleEmpty": stored with every item saved, containers or not.
class TB_EXPORT DBTVuoti : public DBTSlave {
    DECLARE_DYNAMIC(DBTVuoti)
public:
    DBTVuoti(const CRuntimeClass* recordClass, CAbstractFormDoc* document);

    hubtables::TVuoti* GetVuoti() const;
    erp::TItem* GetItem() const;

    // The six data of a container, editable only while the item is one.
    static void LockContainerData(hubtables::TVuoti& vuoti);

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnDisableControlsAlways() override;
    bool OnCheckPrimaryKey() override { return true; }
    void OnPreparePrimaryKey() override;
    bool IsEmptyData() override { return false; }
};

}  // namespace hubitemshooks
