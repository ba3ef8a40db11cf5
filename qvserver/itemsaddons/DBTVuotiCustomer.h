#pragma once
#include "qvserver/dbl/TVuotiCustomer.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTSlave.h"

namespace erp {
class TItemCustomers;
}

namespace hubitemshooks {

// The container data of one item for one customer ("QV_EmptyCustomer"), stored with every
// item-customer record saved.
class TB_EXPORT DBTVuotiCustomer : public DBTSlave {
    DECLARE_DYNAMIC(DBTVuotiCustomer)
public:
    DBTVuotiCustomer(const CRuntimeClass* recordClass, CAbstractFormDoc* document);

    hubtables::TVuotiCustomer* GetVuotiCustomer() const;
    erp::TItemCustomers* GetItemCustomers() const;

    // The container's own values, when the item is one.
    void TakeContainerDefaults();
    // The customer's values are editable only while they are active.
    static void LockCustomerData(hubtables::TVuotiCustomer& data);

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnDisableControlsForAddNew() override;
    void OnDisableControlsForEdit() override;
    bool OnCheckPrimaryKey() override { return true; }
    void OnPreparePrimaryKey() override;
    bool IsEmptyData() override { return false; }
};

}  // namespace hubitemshooks
