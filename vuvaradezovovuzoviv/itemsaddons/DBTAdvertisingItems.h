#pragma once
#include "tbgeneric/Export.h"
#include "tbges/DBTSlave.h"
#include "vuvaradezovovuzoviv/dbl/TAdvertisingItems.h"

namespace erp {
class TItem;
}

namespace pactitemshooks {

// An item's advertising row ("AdvertisingItems"), written with every save of the item.
class TB_EXPORT DBTAdvertisingItems : public DBTSlave {
    DECLARE_DYNAMIC(DBTAdvertisingItems)
public:
    explicit DBTAdvertisingItems(CAbstractFormDoc* document);
    pacttables::TAdvertisingItems* GetAdvertisingItems() const;
    erp::TItem* GetItem() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
    bool OnCheckPrimaryKey() override { return true; }
    bool IsEmptyData() override { return false; }
    void OnDisableControlsForAddNew() override;
    void OnDisableControlsForEdit() override;

    // The credit choice takes input only for advertising material; the category only for an
    // accruing one.
    void ApplyControlRule();
};

}  // namespace pactitemshooks
